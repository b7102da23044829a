/*
 * Maps points in space to pixels by horizontal angle and elevation. The calls go in order: ajoute
 * for each point that must fit, fixe once to derive the scales and direction from the extents,
 * then pixel.
 */
#include "views/RepereCarte.h"

#include "geometry/Angles.h"
#include "views/Pixel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace talvex
{

namespace
{

// Pixels per unit over an extent; a flat extent is drawn in the middle.
double Echelle(double bas, double haut, int place)
{
    return haut > bas ? place / (haut - bas) : 0;
}

} // namespace

// The later bounds are built from angleMin_, and members are initialised in the order of their
// declaration, so it must be declared before them.
RepereCarte::RepereCarte(double angleReference, int largeur, int hauteur)
    : reference_(angleReference), largeur_(largeur), hauteur_(hauteur),
      angleMin_(std::numeric_limits<double>::infinity()), angleMax_(-angleMin_), zMin_(angleMin_),
      zMax_(-angleMin_)
{
}

// The survey's horizontal angle H puts a point at (cos H, -sin H).
double RepereCarte::angle(Vecteur3 p) const
{
    const double h = std::atan2(-p.y, p.x) * 180 / std::numbers::pi;
    // Brings the angle within 180 degrees of the reference, so a front across north is not split:
    // with reference 350, a point at 10 becomes 370.
    return reference_ + std::remainder(h - reference_, 360.0);
}

void RepereCarte::ajoute(Vecteur3 p)
{
    const double a = angle(p);
    angleMin_ = std::min(angleMin_, a);
    angleMax_ = std::max(angleMax_, a);
    zMin_ = std::min(zMin_, p.z);
    zMax_ = std::max(zMax_, p.z);
    sommeDistances_ += std::hypot(p.x, p.y);
    ++points_;
}

void RepereCarte::fixe()
{
    echelleAngle_ = Echelle(angleMin_, angleMax_, largeur_ - 2 * Marge);
    echelleZ_ = Echelle(zMin_, zMax_, hauteur_ - 2 * Marge);
    // Decides from the middle angle whether larger angles go right or left; a middle of 180
    // degrees has cosine -1 and mirrors the map.
    versDroite_ = std::cos(EnRadians((angleMin_ + angleMax_) / 2)) >= 0;
}

QPoint RepereCarte::pixel(Vecteur3 p) const
{
    const double depuisGauche = versDroite_ ? angle(p) - angleMin_ : angleMax_ - angle(p);
    const double x = echelleAngle_ > 0 ? Marge + depuisGauche * echelleAngle_ : largeur_ / 2.0;
    // Pixels grow downwards, so the lowest elevation sits just above the bottom margin. A scale of
    // zero or less puts every point at mid-height.
    const double y = echelleZ_ > 0 ? hauteur_ - Marge - (p.z - zMin_) * echelleZ_ : hauteur_ / 2.0;
    return {PixelBorne(x), PixelBorne(y)};
}

} // namespace talvex
