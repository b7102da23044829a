/*
 * Measures the gap between profiles and their front's scanned face, and keeps the results to spare
 * repeated searches. mesureEcarts stores each gap with the front and face points it came from;
 * ecart reuses it only while both are still equal, and otherwise measures afresh.
 */
#include "geometry/FacesScannees.h"

#include "model/Parcours.h"

namespace talvex
{

namespace
{

std::vector<Vecteur3> PointsFace(const TProfil &profil)
{
    std::vector<Vecteur3> points;
    const int n = DernierPoint(profil.PointsFront);
    for (int i = 1; i <= n; ++i)
        points.push_back(VersVecteur(profil.PointsFront[i]));
    return points;
}

} // namespace

void FacesScannees::mesureEcarts(const TReleve &releve)
{
    // Filled apart and then put in place whole, so that another holder of the former map sees no
    // change in it.
    auto ecarts = std::make_shared<std::map<int, EcartMesure>>();
    const int dernier = DernierProfilParTrou(releve);
    for (int i = 1; i <= dernier; ++i) {
        const TProfil &profil = releve.ProfilTrous[i];
        if (const SurfaceFront *face = du(profil.NumeroFront))
            (*ecarts)[i] = {profil.NumeroFront, PointsFace(profil), EcartProfilScan(profil, *face)};
    }
    ecarts_ = std::move(ecarts);
}

std::optional<EcartScan> FacesScannees::ecart(int indexProfil, const TProfil &profil) const
{
    const SurfaceFront *face = du(profil.NumeroFront);
    if (!face)
        return std::nullopt;
    if (ecarts_) {
        const auto e = ecarts_->find(indexProfil);
        if (e != ecarts_->end() && e->second.front == profil.NumeroFront &&
            e->second.points == PointsFace(profil))
            return e->second.ecart;
    }
    return EcartProfilScan(profil, *face);
}

} // namespace talvex
