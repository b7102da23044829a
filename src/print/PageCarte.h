#pragma once

#include "format/FormatSettings.h"
#include "geometry/ContexteTir.h"
#include "print/Page.h"
#include "views/CarteBanquettes.h"

namespace talvex
{

// The printable area of an A4 sheet turned landscape within the jobs' margins, cm.
constexpr double LargeurPaysage = 28.7;
constexpr double HauteurPaysage = 20;

// Where the map lies on its page, cm from the printable area's corner.
struct CadreCartePage {
    static constexpr double Gauche = 1.5;
    static constexpr double Haut = 3.3;
    static constexpr double Droite = 25;
    static constexpr double Bas = 17.3;
};

// The burden map of front `numfront` on a landscape page: title, front and survey, the
// planned burden and stemming it is drawn for, the map of the screen scaled onto the page
// (its bands, legend and hole numbers), and a scale bar in metres along each of its axes.
void ImprimePageCarte(Page &page, const ContexteTir &contexte, int numfront,
                      const ParametresCarte &p, const FormatSettings &f);

} // namespace talvex
