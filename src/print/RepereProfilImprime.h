#pragma once

#include "model/Releve.h"
#include "print/Page.h"
#include "views/DessinProfil.h"

namespace talvex
{

// A box on the page, in centimetres.
struct BoiteCm {
    double gauche = 0;
    double haut = 0;
    double largeur = 0;
    double hauteur = 0;
};

// Metres of a profile to printer pixels: one scale for both axes, the smaller of the two
// that fill the box, the highest and nearest corner at the box's top-left corner.
class RepereProfilImprime : public RepereVue
{
public:
    RepereProfilImprime(const Page &page, const TProfil &profil, const BoiteCm &boite);

    double echelle() const { return echelle_; }
    int x(double d) const override;
    int y(double z) const override;
    std::optional<int> xExact(double d) const override;

private:
    double xCm(double d) const { return (d - Dmin_) * echelle_ + boite_.gauche; }

    const Page &page_;
    BoiteCm boite_;
    double Dmin_ = 0;
    double Zmax_ = 0;
    double echelle_ = 0;
};

// The label offsets and layout shared by the printed profile drawings: unsigned depths,
// the hole line drawn last. Each drawing sets its own pen widths and reference mark.
StyleDessinProfil StyleImprime(const Page &page);

} // namespace talvex
