#pragma once

#include "format/FormatSettings.h"
#include "geometry/Forages.h"
#include "geometry/MesuresAffichees.h"
#include "model/Releve.h"
#include "print/Page.h"

namespace talvex
{

// The frame of the profile page and of the top-view page: outline, header band, left column.
void imprimecadre(Page &page);

// The header band and the list of hole points with their burden and depth, as the
// profile details show them.
void ImprimeInfosVuedeProfil(Page &page, const TReleve &releve, const MesuresAffichees &mesures,
                             double banquettePrevue, const FormatSettings &f);

// The profile to scale in a 12 x 20 cm box at (7, 6) cm, in the font the text block left, with
// its hole's track over it as the screen draws it, when `forages` holds one.
void ImprimeTrouVuedeProfil(Page &page, const TProfil &profil, double banquettePrevue,
                            const FormatSettings &f, const Forages &forages = {});

// The whole page: frame, texts, drawing of the profile as shown.
void ImprimePageProfil(Page &page, const TReleve &releve, const MesuresAffichees &mesures,
                       double banquettePrevue, const FormatSettings &f,
                       const Forages &forages = {});

} // namespace talvex
