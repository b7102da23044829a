#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "print/Page.h"

namespace talvex
{

// One page of up to four profiles, `Profil1` to `Profil2` (indices in the survey), in the
// quarters of a cross; only the frame and the header line when `Profil2` < `Profil1`.
void ImprimeVuedeProfil_4trous(Page &page, const TReleve &releve, int Profil1, int Profil2,
                               double banquettePrevue, const FormatSettings &f);

// One profile reduced into the quarter whose top-left corner is (X0, Y0) cm: a drawing box
// `LargeurImp` wide and `HauteurImp` - 1 high at (X0 + 1, Y0 + 1), the data in the corner.
void ImprimeTrouVuedeProfilReduite(Page &page, const TProfil &profil, double LargeurImp,
                                   double HauteurImp, double X0, double Y0, double banquettePrevue,
                                   const FormatSettings &f);

// The last index of the run of consecutive profiles of front `numfront` that starts at `premier`.
int DernierProfilDeLaSuite(const TReleve &releve, int premier, int numfront);

// The pages of the run of front `numfront` that starts at its first profile, four profiles
// a page. The front must have a profile (PremierProfilDuFront).
void ImprimeProfilsFront(Page &page, const TReleve &releve, int numfront, double banquettePrevue,
                         const FormatSettings &f);

} // namespace talvex
