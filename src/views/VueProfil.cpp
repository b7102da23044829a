#include "views/VueProfil.h"

#include "views/DessinProfil.h"
#include "views/RepereProfil.h"

namespace talvex
{

void InitialiseCanvas(Canvas &canvas)
{
    canvas.PenColor(clGray);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

// The screen keeps the default style: pixel widths and offsets of the paint box.
void afficheprofil(Canvas &canvas, const TProfil &profil, double banquettePrevue,
                   const FormatSettings &f)
{
    const RepereProfil r(profil);
    InitialiseCanvas(canvas);
    DessineProfil(canvas, r, profil, banquettePrevue, StyleDessinProfil{}, f);
}

void dessinetrou(Canvas &canvas, const TProfil &profil, Couleur couleurTrait,
                 const FormatSettings &f)
{
    DessineTrou(canvas, RepereProfil(profil), profil, couleurTrait, StyleDessinProfil{}, f);
}

} // namespace talvex
