#include "views/VueProfil.h"

#include "format/NombreTexte.h"
#include "geometry/Angles.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"
#include "views/GeometrieVue.h"
#include "views/RepereProfil.h"

#include <cmath>

namespace talvex {

namespace {

QString F3(double valeur, const FormatSettings &f)
{
    return FloatToStrF(valeur, 3, 1, f);
}

void LigneFront(Canvas &canvas, const RepereProfil &r, const TProfil &profil)
{
    canvas.PenColor(clBlue);
    canvas.PenWidth(1);
    const PointPlan tete = EnPlan(profil.TeteTrou);
    const PointPlan premier = EnPlan(profil.PointsFront[1]);
    canvas.MoveTo(r.x(tete), r.y(tete));
    canvas.LineTo(r.x(premier), r.y(premier));
    const int n = DernierPoint(profil.PointsFront);
    for (int j = 1; j <= n; ++j)
        canvas.LineTo(r.x(PositionFront(profil, j)), r.y(profil.PointsFront[j].Z));
}

void RepereCote(Canvas &canvas, const RepereProfil &r, const TProfil &profil)
{
    canvas.PenColor(clBlack);
    canvas.PenWidth(2);
    const int y = r.y(profil.CoteReference);
    canvas.MoveTo(10, y);
    canvas.LineTo(40, y);
}

// The planned burden offset along the horizontal is B / cos(I); where that cannot be
// drawn (a hole at 90 degrees) the plain offset B is used instead.
int XBanquettePrevue(const RepereProfil &r, double d, double banquette, double cosInclinaison)
{
    if (auto x = r.xExact(d - banquette / cosInclinaison))
        return *x;
    return r.x(d - banquette);
}

void LigneBanquettePrevue(Canvas &canvas, const RepereProfil &r, const TProfil &profil,
                          double banquette)
{
    canvas.PenColor(clOrange);
    canvas.PenWidth(2);
    const double cosInclinaison = std::cos(EnRadians(profil.Inclinaison));
    const PointPlan tete = EnPlan(profil.TeteTrou);
    const PointPlan fond = FondTrou(profil);
    canvas.MoveTo(XBanquettePrevue(r, tete.d, banquette, cosInclinaison), r.y(tete));
    canvas.LineTo(XBanquettePrevue(r, fond.d, banquette, cosInclinaison), r.y(fond));
}

void TraceTrou(Canvas &canvas, const RepereProfil &r, const TProfil &profil, Couleur couleur,
               const FormatSettings &f)
{
    canvas.PenColor(couleur);
    canvas.PenWidth(2);
    const PointPlan tete = EnPlan(profil.TeteTrou);
    const PointPlan fond = FondTrou(profil);
    canvas.MoveTo(r.x(tete), r.y(tete));
    canvas.LineTo(r.x(fond), r.y(fond));
    canvas.FontColor(clRed);
    canvas.TextOut(r.x(fond) + 5, r.y(fond), F3(profil.LongueurForee, f));
}

// Signed like the view reads it: a hole point not below the head gets a negative depth.
double ProfondeurSignee(const TProfil &profil, const TPoint &p)
{
    const double chute = profil.TeteTrou.Z - p.Z;
    const double profondeur =
        std::hypot(DistanceOrigine(profil.TeteTrou) - DistanceOrigine(p), chute);
    return chute <= 0 ? -profondeur : profondeur;
}

Couleur CouleurBanquette(double b, double banquettePrevue)
{
    if (b < banquettePrevue - 0.5)
        return clRed;
    if (b > banquettePrevue + 0.5)
        return clBlue;
    return clGreen;
}

void BanquetteNiveauTrou(Canvas &canvas, const RepereProfil &r, const TProfil &profil, int k,
                         double banquettePrevue, const FormatSettings &f)
{
    const TPoint &p = profil.PointsTrou[k];
    const int xP = r.x(DistanceOrigine(p));
    const int yP = r.y(p.Z);
    canvas.FontColor(clBlack);
    canvas.TextOut(xP + 10, yP, F3(ProfondeurSignee(profil, p), f));
    const int xF = r.x(PositionFront(profil, k));
    const int yF = r.y(profil.PointsFront[k].Z);
    canvas.MoveTo(xP, yP);
    canvas.LineTo(xF, yF);
    const double b = BanquetteNiveau(profil, k);
    // Green first, then the colour outside the band: every setting reaches the canvas.
    canvas.FontColor(clGreen);
    if (const Couleur couleur = CouleurBanquette(b, banquettePrevue); couleur != clGreen)
        canvas.FontColor(couleur);
    canvas.TextOut(xF - 20, yF - 10, F3(b, f));
}

} // namespace

void InitialiseCanvas(Canvas &canvas)
{
    canvas.PenColor(clGray);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

void afficheprofil(Canvas &canvas, const TProfil &profil, double banquettePrevue,
                   const FormatSettings &f)
{
    const RepereProfil r(profil);
    InitialiseCanvas(canvas);
    LigneFront(canvas, r, profil);
    RepereCote(canvas, r, profil);
    LigneBanquettePrevue(canvas, r, profil, banquettePrevue);
    TraceTrou(canvas, r, profil, clRed, f);
    canvas.PenColor(clGreen);
    canvas.PenWidth(1);
    const int m = DernierPoint(profil.PointsTrou);
    for (int k = 1; k <= m; ++k)
        BanquetteNiveauTrou(canvas, r, profil, k, banquettePrevue, f);
}

void dessinetrou(Canvas &canvas, const TProfil &profil, Couleur couleurTrait,
                 const FormatSettings &f)
{
    TraceTrou(canvas, RepereProfil(profil), profil, couleurTrait, f);
}

} // namespace talvex
