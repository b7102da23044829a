/*
 * Rates the burden of each hole against the face of its front. One walk, shared by the
 * whole-survey and single-front entry points, filters the profiles, looks up the front's surface
 * and has each hole checked in turn. The check of a hole fills its row first, in-plane minimum,
 * track flag and 3-D minimum, and only then derives the status, which reads all three. On a front
 * with a scanned face, a coverage test may afterwards replace that status.
 */
#include "geometry/ControleBanquettes.h"
#include "geometry/ConceptionFront.h"

#include "geometry/CouvertureScan.h"
#include "geometry/LongueurForeeMaximale.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace talvex
{

namespace
{

// The first test that matches decides, so a hole out of the rock is reported as such even when its
// minimum reaches the threshold. The last comparison is strict: with a threshold of 3, a minimum
// of 3.0 is Conforme and 2.99 is BanquetteFaible.
EtatBanquette Etat(const LigneControle &ligne, double seuil)
{
    const auto &plan = ligne.minimum;
    const auto &espace = ligne.minimum3D;
    // Figures out of range make a NaN, which no comparison would call weak.
    if (!ligne.foreMesure && plan &&
        (!std::isfinite(plan->banquette) || !std::isfinite(plan->profondeur)))
        return EtatBanquette::NonCalculable;
    if (espace && (!std::isfinite(espace->banquette) || !std::isfinite(espace->profondeur)))
        return EtatBanquette::NonCalculable;
    if (SortDuMassif(ligne))
        return EtatBanquette::HorsMassif;
    const std::optional<double> minimum = BanquetteRetenue(ligne);
    if (!minimum)
        return EtatBanquette::SansMinimum;
    return *minimum < seuil ? EtatBanquette::BanquetteFaible : EtatBanquette::Conforme;
}

// How far in front of a hole its face may sound stand: well past the threshold and the
// burden the profile measures.
double PorteeCouverture(const LigneControle &ligne, double seuil)
{
    // With a threshold of 3, a mean burden of 4 and an in-plane minimum of 3.5, the reach is 5 + 2
    // * 4 = 13 m. Absent figures count as 0, so it still has a value for a hole without a face.
    return 5 + 2 * std::max({seuil, ligne.banquetteMoyenne.value_or(0),
                             ligne.minimum ? ligne.minimum->banquette : 0.0});
}

// Each front's surface is built once, when its first hole comes.
template <typename Filtre>
std::vector<LigneControle> Controle(const ContexteTir &contexte, const ParametresControle &p,
                                    Filtre garde, const std::atomic<bool> *arret = nullptr)
{
    const TReleve &releve = contexte.releve();
    std::vector<LigneControle> lignes;
    std::map<int, std::shared_ptr<const SurfaceFront>> surfaces;
    const int dernier = DernierProfilParFront(releve);
    for (int i = 1; i <= dernier; ++i) {
        const TProfil &profil = releve.ProfilTrous[i];
        // Index 1 always counts in the walk, even in an empty survey.
        if (profil.NumeroFront == 0 || !garde(profil))
            continue;
        // Read only between holes: the hole under way is finished, then the throw discards the
        // rows gathered so far. Relaxed order is enough because no other data is read on the
        // strength of this flag.
        if (arret && arret->load(std::memory_order_relaxed))
            throw ConceptionInterrompue{};
        auto surface = surfaces.find(profil.NumeroFront);
        if (surface == surfaces.end())
            surface =
                surfaces.emplace(profil.NumeroFront, contexte.surface(profil.NumeroFront)).first;
        // The scanned faces are handed over only for a front that has one; a null pointer makes
        // the check skip both the scan distances and the coverage test.
        lignes.push_back(
            ControleTrou(releve, i, p, *surface->second, contexte.forages(),
                         contexte.faceScannee(profil.NumeroFront) ? &contexte.faces() : nullptr));
    }
    return lignes;
}

} // namespace

// Without a track, 3.2 in the plane and 2.9 in space give 2.9. With a track, 2.5 in the plane and
// 2.9 in space still give 2.9.
std::optional<double> BanquetteRetenue(const LigneControle &ligne)
{
    const auto &plan = ligne.minimum;
    const auto &espace = ligne.minimum3D;
    // A hole as drilled is judged on its track alone; the in-plane figure is the design's.
    if (ligne.foreMesure)
        return espace ? std::optional<double>(espace->banquette) : std::nullopt;
    if (plan && espace)
        return std::min(plan->banquette, espace->banquette);
    if (plan)
        return plan->banquette;
    if (espace)
        return espace->banquette;
    return std::nullopt;
}

bool SortDuMassif(const LigneControle &ligne)
{
    const bool espace = ligne.minimum3D && ligne.minimum3D->sortieMassif;
    if (ligne.foreMesure)
        return espace;
    return (ligne.minimum && ligne.minimum->horsMassif) || espace;
}

LigneControle ControleTrou(const TReleve &releve, int indexProfil, const ParametresControle &p,
                           const SurfaceFront &surface, const Forages &forages,
                           const FacesScannees *scan)
{
    // Each hole with its default drilled length when it has none, as every view shows it.
    const TProfil profil = AvecLongueurForeeEffective(releve.ProfilTrous[indexProfil]);
    // The exception is not caught in the walk, so one hole that is too long ends the check of the
    // whole survey or front, not just its own row.
    VerifieLongueurForee(profil, profil.LongueurForee);
    LigneControle ligne;
    ligne.indexProfil = indexProfil;
    ligne.numeroFront = profil.NumeroFront;
    ligne.numeroTrou = profil.NumeroTrou;
    const int dernierPoint = DernierPoint(profil.PointsFront);
    if (dernierPoint >= 2) {
        ligne.banquetteMoyenne = CalculBanquette(profil);
        ligne.banquettePied = BanquetteNiveau(profil, dernierPoint);
    }
    // Worked out on the design even for a hole with a track: the row keeps the figure and the
    // coverage reach uses it, but the status then ignores it.
    ligne.minimum = CalculBanquetteMinimale(profil, p.bourrage);
    const ForageMesure *forage = forages.du(profil);
    ligne.foreMesure = forage != nullptr;
    const TraceTrou partie = PartieChargee(profil, forage, p.bourrage);
    ligne.minimum3D = CalculBanquetteMinimale3D(partie, surface);
    ligne.etat = Etat(ligne, p.seuil);
    if (scan)
        ligne.ecartScan = scan->ecart(indexProfil, profil);
    // NonCalculable is kept, while every other status, HorsMassif and BanquetteFaible included,
    // gives way to NonCouverte when the face does not cover the hole.
    if (scan && ligne.etat != EtatBanquette::NonCalculable &&
        !FaceCouverte(profil, partie, surface, PorteeCouverture(ligne, p.seuil)))
        ligne.etat = EtatBanquette::NonCouverte;
    return ligne;
}

std::vector<LigneControle> ControleReleve(const ContexteTir &contexte, const ParametresControle &p,
                                          const std::atomic<bool> *arret)
{
    return Controle(
        contexte, p, [](const TProfil &) { return true; }, arret);
}

std::vector<LigneControle> ControleFront(const ContexteTir &contexte, int numeroFront,
                                         const ParametresControle &p)
{
    return Controle(contexte, p, [numeroFront](const TProfil &profil) {
        return profil.NumeroFront == numeroFront;
    });
}

TraceTrou PartieChargee(const TProfil &profil, const ForageMesure *forage, double bourrage)
{
    // A negative stemming counts as 0, so the part never starts above the head. A stemming of 2.5
    // and a drilled length of 12 give the stretch from 2.5 to 12.
    return TraceDuTrou(profil, forage)
        .troncon(std::max(0.0, bourrage), LongueurForeeEffective(profil));
}

ParametresControle ParametresControleDe(const ParametresTir &p)
{
    return {p.seuilEffectif(), p.bourrageEffectif()};
}

} // namespace talvex
