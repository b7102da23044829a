/*
 * Places a profile's drawing inside a box on the printed page. The constructor fixes the scale and
 * the top-left corner once, and the conversions go from metres to centimetres with them, leaving
 * pixels to the page.
 */
#include "print/RepereProfilImprime.h"

#include "views/EtenduesProfil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

namespace
{

double EchelleAxe(double cote, double min, double max)
{
    // A flat extent would divide by zero, so it counts as one metre. A 10 cm side over 20 m gives
    // 0.5 cm per metre.
    return max == min ? cote : cote / (max - min);
}

} // namespace

RepereProfilImprime::RepereProfilImprime(const Page &page, const TProfil &profil,
                                         const BoiteCm &boite)
    : page_(page), boite_(boite)
{
    const EtenduesProfil e = EtenduesDuProfil(profil);
    Dmin_ = e.Dmin;
    Zmax_ = e.Zmax;
    echelle_ = std::min(EchelleAxe(boite.largeur, e.Dmin, e.Dmax),
                        EchelleAxe(boite.hauteur, e.Zmin, e.Zmax));
}

int RepereProfilImprime::x(double d) const
{
    return page_.x(xCm(d));
}

int RepereProfilImprime::y(double z) const
{
    // Heights grow upwards and the page downwards, so Zmax_ lands on the box's top edge.
    return page_.y((Zmax_ - z) * echelle_ + boite_.haut);
}

std::optional<int> RepereProfilImprime::xExact(double d) const
{
    // Checked as a double first, because converting a value outside the range of int is undefined.
    const double pixel = std::nearbyint(xCm(d) * page_.PixelsParCmX);
    if (!std::isfinite(pixel) || pixel < std::numeric_limits<int>::min() ||
        pixel > std::numeric_limits<int>::max())
        return std::nullopt;
    return x(d);
}

StyleDessinProfil StyleImprime(const Page &page)
{
    StyleDessinProfil style;
    style.largeurRepere = page.x(0.001);
    style.largeurBanquettePrevue = page.x(0.001);
    style.decalageProfondeur = page.x(0.5);
    style.decalageBanquetteX = page.x(0.7);
    style.decalageBanquetteY = page.y(0.3);
    style.decalageLongueur = page.x(0.3);
    style.profondeurSignee = false;
    style.trouEnDernier = true;
    return style;
}

} // namespace talvex
