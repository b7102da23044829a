#pragma once

#include "model/Releve.h"
#include "views/DessinProfil.h"
#include "views/GeometrieVue.h"

#include <optional>

namespace talvex
{

// Metres to paint-box pixels for the profile view: one scale for both axes, the larger
// extent spanning 500 pixels, the lowest and nearest corner at (100, 600).
class RepereProfil : public RepereVue
{
public:
    explicit RepereProfil(const TProfil &profil);

    double echelle() const { return echelle_; }
    int x(double d) const override;
    int y(double z) const override;
    std::optional<int> xExact(double d) const override;
    int x(const PointPlan &p) const { return x(p.d); }
    int y(const PointPlan &p) const { return y(p.z); }

private:
    double Dmin_ = 0;
    double Zmin_ = 0;
    double echelle_ = 0;
};

} // namespace talvex
