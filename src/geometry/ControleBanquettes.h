#pragma once

#include "geometry/BanquetteMinimale.h"
#include "model/Releve.h"

#include <optional>
#include <vector>

namespace talvex
{

enum class EtatBanquette {
    Conforme,
    BanquetteFaible, // minimum below the threshold
    HorsMassif,      // the charged part leaves the rock
    SansMinimum,     // nothing to measure (no face or no drilled length)
    NonCalculable,   // the figures give no finite burden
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
    std::optional<BanquetteMinimale> minimum;
    EtatBanquette etat = EtatBanquette::SansMinimum;

    // The holes the user must look at: out of the rock, below the threshold or not computed.
    bool enDefaut() const
    {
        return etat == EtatBanquette::BanquetteFaible || etat == EtatBanquette::HorsMassif ||
               etat == EtatBanquette::NonCalculable;
    }
};

// A profile without drilled length is checked with its default one (LongueurForeeEffective),
// the survey left as is; a hole longer than LongueurForeeMaximale throws ErreurConversion.
LigneControle ControleTrou(const TReleve &releve, int indexProfil, const ParametresControle &p);

// Every profile in use, in profile order.
std::vector<LigneControle> ControleReleve(const TReleve &releve, const ParametresControle &p);

// The profiles of one front, in profile order.
std::vector<LigneControle> ControleFront(const TReleve &releve, int numeroFront,
                                         const ParametresControle &p);

// The threshold a check starts from: the lower bound of the profile view's green band
// around the planned burden, never below 0; 0 when no planned burden is set.
double SeuilParDefaut(double banquettePrevue);

} // namespace talvex
