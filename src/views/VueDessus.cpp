/*
 * Draws a front from above in three passes, the holes in red, the face lines in blue and the line
 * through the first face points in green, and writes the details listed beside it. The passes
 * share one placing, so their points line up. The drawing clears the canvas first, so other layers
 * have to come after it.
 */
#include "views/VueDessus.h"

#include "format/NombreTexte.h"
#include "model/Parcours.h"
#include "views/FrontDessus.h"
#include "views/RepereDessus.h"
#include "views/TexteLongueurForee.h"
#include "views/VueProfil.h"

#include <algorithm>
#include <vector>

namespace talvex
{

namespace
{

// The pointers lead into releve.ProfilTrous and hold only while the survey is left unchanged.
std::vector<const TProfil *> ProfilsDuFront(const TReleve &releve, int numfront)
{
    std::vector<const TProfil *> profils;
    for (const int j : IndexDuFront(releve, numfront))
        profils.push_back(&releve.ProfilTrous[j]);
    return profils;
}

// The trace starts where DessineTeteDessus leaves the pen, so nothing may move the pen between the
// two. When DernierPoint gives 0, only the head and its number are drawn.
void DessineTrou(Canvas &canvas, const RepereDessus &r, const TProfil &profil)
{
    DessineTeteDessus(canvas, r, profil.TeteTrou, profil.NumeroTrou);
    const int m = DernierPoint(profil.PointsTrou);
    for (int i = 1; i <= m; ++i)
        canvas.LineTo(r.x(profil.PointsTrou[i], RepereDessus::ColonneTrous),
                      r.y(profil.PointsTrou[i]));
}

void DessineFront(Canvas &canvas, const RepereDessus &r, const TProfil &profil)
{
    const auto colonne = RepereDessus::ColonneFront;
    canvas.MoveTo(r.x(profil.PointsFront[1], colonne), r.y(profil.PointsFront[1]));
    // The second slot is drawn even when empty: a profile has at least two face points.
    const int dernier = std::max(2, DernierPoint(profil.PointsFront));
    for (int i = 2; i <= dernier; ++i)
        canvas.LineTo(r.x(profil.PointsFront[i], colonne), r.y(profil.PointsFront[i]));
}

// Joins the profiles in the order given; with a single one the pen moves but no line is drawn.
void DessinePremiersPoints(Canvas &canvas, const RepereDessus &r,
                           const std::vector<const TProfil *> &profils)
{
    const auto colonne = RepereDessus::ColonnePremiers;
    for (size_t j = 0; j < profils.size(); ++j) {
        const TPoint &p = profils[j]->PointsFront[1];
        if (j == 0)
            canvas.MoveTo(r.x(p, colonne), r.y(p));
        else
            canvas.LineTo(r.x(p, colonne), r.y(p));
    }
}

} // namespace

void DessineTeteDessus(Canvas &canvas, const RepereDessus &r, const TPoint &tete, int numero)
{
    const int xs = r.x(tete, RepereDessus::ColonneTrous);
    const int ys = r.y(tete);
    canvas.Ellipse(xs - 3, ys - 3, xs + 3, ys + 3);
    canvas.TextOut(xs - 5, ys - 20, IntToStr(numero));
    canvas.MoveTo(xs, ys);
}

void DessineVuededessus(Canvas &canvas, const TReleve &releve, int numfront)
{
    DessineVuededessus(canvas, releve, numfront, RepereDessus(releve, numfront));
}

void DessineVuededessus(Canvas &canvas, const TReleve &releve, int numfront, const RepereDessus &r)
{
    const auto profils = ProfilsDuFront(releve, numfront);
    // Has to run before the pen colours are set, since it wipes the surface and leaves the pen
    // gray.
    InitialiseCanvas(canvas);
    canvas.PenColor(clRed);
    canvas.PenWidth(1);
    for (const TProfil *profil : profils)
        DessineTrou(canvas, r, *profil);
    canvas.PenColor(clBlue);
    canvas.PenWidth(1);
    for (const TProfil *profil : profils)
        DessineFront(canvas, r, *profil);
    canvas.PenColor(clGreen);
    canvas.PenWidth(1);
    DessinePremiersPoints(canvas, r, profils);
}

QStringList AfficheDonneesVuedeDessus(const TReleve &releve, int numfront, const FormatSettings &f)
{
    const QString blancsSection(10, QLatin1Char(' '));
    const QString blancsDistance(6, QLatin1Char(' '));
    QStringList lignes{QStringLiteral("Trou     Sect.      Dist")};
    const ListeFront liste = ListeDuFront(releve, numfront);
    for (const TrouListe &trou : liste.trous) {
        // The asterisk, when there is one, sits against the section and pushes that row's distance
        // one character to the right.
        QString ligne = IntToStr(trou.profil->NumeroTrou) + blancsSection + F3(trou.section, f);
        if (trou.longueurParDefaut)
            ligne += RenvoiLongueurParDefaut;
        // The front's last hole has no distance, so its row ends after the section.
        if (trou.distance)
            ligne += blancsDistance + F3(*trou.distance, f);
        lignes << ligne;
    }
    // Written even when no hole is listed; the total is then 0.
    lignes << QString() << QStringLiteral("Longueur totale : ") + F3(liste.total, f);
    if (liste.longueurParDefaut)
        lignes << NoteLongueurParDefaut;
    return lignes;
}

} // namespace talvex
