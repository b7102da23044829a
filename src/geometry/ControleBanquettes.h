#pragma once

#include "geometry/BanquetteMinimale.h"
#include "geometry/BanquetteMinimale3D.h"
#include "geometry/ContexteTir.h"
#include "geometry/EcartScan.h"
#include "geometry/Forages.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"

#include <atomic>
#include <optional>
#include <vector>

namespace talvex
{

// The burden check, one row per hole. Entry points for other computations:
// ControleReleve / ControleFront give the rows of a survey or of one front, the imported
// tracks taken into account; `minimum3D` is the hole's least burden in space over its
// charged part (stemming to effective drilled length) against the face surface of its
// front, `etat` the status from the smaller of the in-plane and 3-D minima, HorsMassif
// when either says the charged part leaves the rock.

enum class EtatBanquette {
    Conforme,
    BanquetteFaible, // minimum below the threshold
    HorsMassif,      // the charged part leaves the rock
    SansMinimum,     // nothing to measure (no face or no drilled length)
    NonCalculable,   // the figures give no finite burden
    NonCouverte,     // a scanned face does not stand in front of the charged part
};

struct ParametresControle {
    double seuil = 0;    // metres; a minimum strictly below it is weak
    double bourrage = 0; // stemming length, not charged
};

// One hole of the check. The mean and toe burdens are those of the blast measures,
// left out when the face has fewer than two points (they would mean nothing).
struct LigneControle {
    int indexProfil = 0; // into ProfilTrous
    int numeroFront = 0;
    int numeroTrou = 0;
    std::optional<double> banquetteMoyenne;
    std::optional<double> banquettePied;
    std::optional<BanquetteMinimale> minimum; // in the hole's own vertical plane
    bool foreMesure = false;                  // measured on the imported track, not the design
    std::optional<BanquetteMinimale3D> minimum3D;
    std::optional<EcartScan> ecartScan; // the profile against its front's scanned face
    EtatBanquette etat = EtatBanquette::SansMinimum;

    // The holes the user must look at: out of the rock, below the threshold or not computed.
    bool enDefaut() const
    {
        return etat == EtatBanquette::BanquetteFaible || etat == EtatBanquette::HorsMassif ||
               etat == EtatBanquette::NonCalculable || etat == EtatBanquette::NonCouverte;
    }
};

// The burden a hole's status goes by: the smaller of the in-plane and 3-D minima present;
// for a hole with a track, its 3-D minimum alone.
std::optional<double> BanquetteRetenue(const LigneControle &ligne);

// The charged part leaves the rock, in its plane or in space; along its track alone for a hole
// with one.
bool SortDuMassif(const LigneControle &ligne);

// One hole against the face surface of its front (SurfaceDuFront of its front number, or its
// scanned face when `scan` gives one: a hole it does not cover is NonCouverte, its profile's
// distances to it are the ones `scan` keeps). A profile without
// drilled length is checked with its default one (LongueurForeeEffective), the survey left as
// is; a hole longer than LongueurForeeMaximale throws ErreurConversion.
LigneControle ControleTrou(const TReleve &releve, int indexProfil, const ParametresControle &p,
                           const SurfaceFront &surface, const Forages &forages,
                           const FacesScannees *scan = nullptr);

// Every profile in use of the context's survey, in profile order, each front against its face
// (ContexteTir::surface), with the context's tracks. Throws ConceptionInterrompue at the next
// hole once `arret` is set.
std::vector<LigneControle> ControleReleve(const ContexteTir &contexte, const ParametresControle &p,
                                          const std::atomic<bool> *arret = nullptr);

// The profiles of one front, in profile order.
std::vector<LigneControle> ControleFront(const ContexteTir &contexte, int numeroFront,
                                         const ParametresControle &p);

// The charged part of a hole: from the stemming down to its effective drilled length,
// along its track or its designed axis.
TraceTrou PartieChargee(const TProfil &profil, const ForageMesure *forage, double bourrage);

// The check's threshold and stemming from the blast's parameters.
ParametresControle ParametresControleDe(const ParametresTir &p);

} // namespace talvex
