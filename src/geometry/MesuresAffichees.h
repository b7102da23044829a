#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QString>
#include <vector>

namespace talvex
{

// Burden and depth from the head at one hole point, as the details' memo lists them.
struct NiveauAffiche {
    double Banquette = 0;
    double Profondeur = 0;
};

// A profile's measures as the profile details show them, worked out once for the details,
// the printed profile page and the companion's JSON.
struct MesuresAffichees {
    // The profile as the survey holds it, a hole without drilled length included.
    TProfil Profil;
    // The drilled length shown: the profile's own, or its default when it has none
    // (LongueurParDefaut), which pages and lists mark as such.
    double LongueurForee = 0;
    bool LongueurParDefaut = false;
    double HauteurFront = 0;
    double Surforation = 0;
    double Banquette = 0;
    double Section = 0;
    // Reads the subdrilling as its field shows it, rounded to one decimal.
    double Volume = 0;
};

// The measures with the subdrilling field as the details write it.
MesuresAffichees CalculMesuresAffichees(const TProfil &profil);

// The subdrilling the volume is computed with, wherever it is shown: the profile's, rounded to
// one decimal as its field writes it.
double SurforationAffichee(const TProfil &profil);

// The burden and depth of hole points 1..n, for the details' memo and the printed list.
std::vector<NiveauAffiche> NiveauxAffiches(const TProfil &profil);

} // namespace talvex
