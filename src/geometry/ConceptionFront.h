#pragma once

#include "geometry/ContexteTir.h"
#include "geometry/Forages.h"
#include "geometry/SurfaceFront.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace talvex
{

// The front design turns the burden check round: for each hole of a front, the setback and
// inclination at which its charged part has the planned burden against the face in space.

// What the design aims at and the limits it keeps to.
struct LimitesConception {
    double banquette = 0; // the planned burden B, m
    double bourrage = 0;  // not charged, m
    double reculMinimal = 0;
    double reculMaximal = 0;
    int inclinaisonMinimale = 0; // whole degrees from the vertical
    int inclinaisonMaximale = 0;
    ChoixCritereConception critere = ChoixCritereConception::Banquette;
    double banquetteMinimale = 0; // admitted by the check: the least the deviation allows, m
};

LimitesConception LimitesConceptionDe(const ParametresTir &p);

// Whether the limits leave a setback of the 0.1 m grid to try.
bool ReculsAEssayer(const LimitesConception &l);

// A hole placed: its setback, inclination and drilled length, and the burdens of its charged
// part in space: the least (0 when it leaves the rock) and the largest at the depths
// stemming, stemming + 0.5, ... and the drilled length. No burden without a charged part
// or a face.
struct PlacementTrou {
    double recul = 0;
    int inclinaison = 0;
    double longueurForee = 0;
    std::optional<double> banquetteMin3D;
    std::optional<double> banquetteMax;

    bool operator==(const PlacementTrou &) const = default;
};

// Why a hole gets no proposal.
enum class RaisonSansProposition {
    Aucune,
    DejaFore,             // it has a track: it is drilled
    SansBanquettePrevue,  // nothing to aim at
    LimitesVides,         // no setback or no inclination within the limits
    BanquetteNonAtteinte, // in the rock, but short of the planned burden up to the largest setback
    HorsMassif,           // out of the rock at every inclination and setback
    SeuilNonAtteint,      // in the rock, but short of the admitted minimum burden everywhere
    NonCalculable,        // no face, no charged part, or figures that give no finite burden
};

struct ConceptionTrou {
    int indexProfil = 0; // into ProfilTrous
    int numeroFront = 0;
    int numeroTrou = 0;
    PlacementTrou actuel; // as it stands, along its track when it has one
    std::optional<PlacementTrou> proposition;
    RaisonSansProposition raison = RaisonSansProposition::Aucune;
};

// One hole against the face surface of its front. For each inclination allowed, the drilled
// length keeps the hole's subdrilling (rounded up to 0.1 m). By the burden criterion, the
// setback is the least multiple of 0.1 m within the limits at which the charged part is in
// the rock with its least burden at B or more; of those, the inclination whose largest burden
// is least. By the deviation criterion, of the multiples of 0.1 m at which the charged part
// is in the rock with its least burden at the admitted minimum or more, the one whose largest
// |burden - B| at the depths of the largest burden is least (the smaller setback of a tie);
// of those, the inclination whose deviation is least. Then the inclination nearest to the
// hole's own, then the smaller. A hole longer than LongueurForeeMaximale throws
// ErreurConversion.
ConceptionTrou ConceptionDuTrou(const TReleve &releve, int indexProfil, const LimitesConception &l,
                                const SurfaceFront &surface, const Forages &forages);

// Follows a design made away from the window: told after each hole, and asked to stop.
struct SuiviConception {
    std::function<void(int faits, int total)> avance;
    const std::atomic<bool> *arret = nullptr;
};

// Thrown when the design is asked to stop: nothing of it is kept.
struct ConceptionInterrompue {
};

// The holes of front `numeroFront` of the context's survey in profile order, against the
// front's face with the context's tracks.
std::vector<ConceptionTrou> ConceptionFront(const ContexteTir &contexte, int numeroFront,
                                            const LimitesConception &l,
                                            const SuiviConception &suivi = {});

// A profile given a placement as the fields would give it: the setback as "Recul" moves the
// head, the inclination, the drilled length, then the hole points.
void AppliquePlacement(TProfil &profil, const PlacementTrou &placement);

} // namespace talvex
