#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "print/Page.h"

#include <QString>

namespace talvex
{

// The frame of the profile page and of the top-view page: outline, header band, left column.
void imprimecadre(Page &page);

// The header band and the list of hole points with their burden and depth. The volume
// takes the subdrilling as the window's field shows it, `texteSurforation`; throws
// ErreurConversion when that is not a number.
void ImprimeInfosVuedeProfil(Page &page, const TReleve &releve, const TProfil &profil,
                             double banquettePrevue, const QString &texteSurforation,
                             const FormatSettings &f);

// The profile to scale in a 12 x 20 cm box at (7, 6) cm, in the font the text block left.
void ImprimeTrouVuedeProfil(Page &page, const TProfil &profil, double banquettePrevue,
                            const FormatSettings &f);

// The whole page: frame, texts, drawing.
void ImprimePageProfil(Page &page, const TReleve &releve, const TProfil &profil,
                       double banquettePrevue, const QString &texteSurforation,
                       const FormatSettings &f);

} // namespace talvex
