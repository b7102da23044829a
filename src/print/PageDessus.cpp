/*
 * Draws one front from above beside a list of its holes. The list comes from ListeDuFront; the
 * drawing goes through RepereDessusImprime, which fits the front and the holes behind it into one
 * box and turns plan points into canvas units. The trace functions leave the pen's colour and
 * width alone: imprimeVuedeDessus sets them before each group, and later groups lie over earlier
 * ones.
 */
#include "print/PageDessus.h"

#include "format/DateTexte.h"
#include "model/Parcours.h"
#include "print/PageProfil.h"
#include "print/TexteImprime.h"
#include "views/DessinForages.h"
#include "views/FrontDessus.h"
#include "views/TexteLongueurForee.h"

#include <QPoint>

#include <algorithm>

namespace talvex
{

namespace
{

constexpr double colonneListe = 1.3;

double YRang(int rang)
{
    return 5.5 + 0.8 * rang;
}

void ListeTrous(Page &page, const TReleve &releve, int numfront, const FormatSettings &f)
{
    const std::vector<int> index = IndexDuFront(releve, numfront);
    // front() must not be called on an empty vector, so a front without holes takes 1.
    const int premier = index.empty() ? 1 : index.front();
    const ListeFront liste = ListeDuFront(releve, numfront);
    page.TextOut(colonneListe, 5.5, QStringLiteral("Prof   Sect   Dist"));
    for (const TrouListe &trou : liste.trous) {
        QString ligne =
            IntToStr(trou.profil->NumeroTrou) + QStringLiteral("    ") + F3(trou.section, f);
        if (trou.longueurParDefaut)
            ligne += RenvoiLongueurParDefaut;
        if (trou.distance)
            ligne += QStringLiteral("   ") + F3(*trou.distance, f);
        // Rank 0 is the heading's. If the front's first index is 5, the hole at index 7 gets rank
        // 3, so y = 5.5 + 0.8 × 3 = 7.9; an index in between that is not in the list leaves its
        // row blank.
        page.TextOut(colonneListe, YRang(trou.index - premier + 1), ligne);
    }
    page.TextOut(colonneListe, YRang(liste.dernier - premier + 2),
                 QStringLiteral("Longueur totale : ") + F3(liste.total, f));
    // The note on two rows, so as to stay inside the list's column.
    if (liste.longueurParDefaut) {
        const double y = YRang(liste.dernier - premier + 3);
        page.TextOut(colonneListe, y, QStringLiteral("* longueur forée"));
        page.TextOut(colonneListe, y + 0.5, QStringLiteral("  par défaut"));
    }
}

// Centimetres per metre and the plan to page transform: X up, Y to the left.
class RepereDessusImprime
{
public:
    // Widens the front's extents to take in `autres`, then keeps the smaller of the two scales so
    // that both directions fit. With 26 m in Y and 10 m in X, 13 / 26 = 0.5 and 20 / 10 = 2 give
    // 0.5 cm per metre: a drawing 13 cm wide and 5 cm high.
    RepereDessusImprime(const Page &page, const TReleve &releve, int numfront,
                        const std::vector<TPoint> &autres)
        : page_(page), e_(EtenduesDuFront(releve, numfront))
    {
        for (const TPoint &p : autres) {
            e_.Xmin = std::min(e_.Xmin, p.X);
            e_.Xmax = std::max(e_.Xmax, p.X);
            e_.Ymin = std::min(e_.Ymin, p.Y);
            e_.Ymax = std::max(e_.Ymax, p.Y);
        }
        // Equal bounds, as with a single point, would divide by zero. The fixed value is harmless
        // in that direction, where the offset it multiplies is zero.
        const double ey = e_.Ymax == e_.Ymin ? 13 : 13 / (e_.Ymax - e_.Ymin);
        const double ex = e_.Xmax == e_.Xmin ? 20 : 20 / (e_.Xmax - e_.Xmin);
        echelle_ = std::min(ex, ey);
    }
    // The plan's Y runs across the page, measured back from Ymax, so the largest Y falls on the
    // box's left edge at 6 cm. In the same way the largest X falls on its top edge.
    int x(const TPoint &p) const { return page_.x(echelle_ * (e_.Ymax - p.Y) + 6); }
    int y(const TPoint &p) const { return page_.y(echelle_ * (e_.Xmax - p.X) + 6); }

private:
    // Held by reference: the page must outlive this object.
    const Page &page_;
    EtenduesFront e_;
    double echelle_ = 0;
};

// The head's circle and number; the pen left at the head for its trace.
void TraceTete(Page &page, const RepereDessusImprime &r, const TPoint &tete, int numero)
{
    Canvas &canvas = page.canvas();
    const int xs = r.x(tete);
    const int ys = r.y(tete);
    // The radius is converted for each axis apart, so the circle stays round when the two
    // resolutions differ.
    const int rx = page.x(0.1);
    const int ry = page.y(0.1);
    canvas.Ellipse(xs - rx, ys - ry, xs + rx, ys + ry);
    canvas.TextOut(xs - rx, ys - page.y(0.5), IntToStr(numero));
    // Must stay the last step: the callers go on with LineTo from the head without a MoveTo of
    // their own.
    canvas.MoveTo(xs, ys);
}

void TraceTrouImprime(Page &page, const RepereDessusImprime &r, const TProfil &profil)
{
    Canvas &canvas = page.canvas();
    TraceTete(page, r, profil.TeteTrou, profil.NumeroTrou);
    // Points are read from 1; when m is 0 only the head's circle and number appear.
    const int m = DernierPoint(profil.PointsTrou);
    for (int i = 1; i <= m; ++i)
        canvas.LineTo(r.x(profil.PointsTrou[i]), r.y(profil.PointsTrou[i]));
}

void TraceDerriere(Page &page, const RepereDessusImprime &r, const TrouDessus &t)
{
    TraceTete(page, r, t.tete, t.numero);
    page.canvas().LineTo(r.x(t.pied), r.y(t.pied));
}

void TraceFront(Canvas &canvas, const RepereDessusImprime &r, const TProfil &profil)
{
    // The face's line starts at the hole's head and not at its first point, so it meets the line
    // TraceTetes draws through the heads.
    canvas.MoveTo(r.x(profil.TeteTrou), r.y(profil.TeteTrou));
    const int n = DernierPoint(profil.PointsFront);
    for (int i = 1; i <= n; ++i)
        canvas.LineTo(r.x(profil.PointsFront[i]), r.y(profil.PointsFront[i]));
}

// Joins the heads in the order of `index`; a front with one hole only moves the pen and draws
// nothing.
void TraceTetes(Canvas &canvas, const RepereDessusImprime &r, const TReleve &releve,
                const std::vector<int> &index)
{
    for (size_t j = 0; j < index.size(); ++j) {
        const TPoint &tete = releve.ProfilTrous[index[j]].TeteTrou;
        if (j == 0)
            canvas.MoveTo(r.x(tete), r.y(tete));
        else
            canvas.LineTo(r.x(tete), r.y(tete));
    }
}

} // namespace

void ImprimeInfosVuedeDessus(Page &page, const TReleve &releve, int numfront,
                             const FormatSettings &f)
{
    // A fresh job's canvas writes in black; set it so the page never depends on an earlier one.
    page.Police(Arial, 10, clBlack);
    page.canvas().PenColor(clBlack);
    page.TextOut(1.5, 1.5, QStringLiteral("Releve") + releve.NomReleve);
    page.TextOut(1.5, 2.3,
                 QStringLiteral("Date : ") + DateToStr(releve.Date, f) +
                     QStringLiteral("    Chantier : ") + releve.Chantier);
    page.TextOut(1.5, 3.1,
                 QStringLiteral("Emplacement : ") + releve.Emplacement +
                     QStringLiteral("     Orientation : ") + releve.Orientation +
                     QStringLiteral("     Palier : ") + releve.Palier);
    page.TextOut(1.5, 26.5, QStringLiteral("Releve Dravik"));
    ListeTrous(page, releve, numfront, f);
}

void imprimeVuedeDessus(Page &page, const TReleve &releve, int numfront,
                        const std::vector<TrouDessus> &derriere, const Forages &forages)
{
    Canvas &canvas = page.canvas();
    // The holes behind are needed from the start, although drawn last: one scale serves all the
    // groups, and it has to be fixed before the first line.
    const RepereDessusImprime r(page, releve, numfront, PointsDerriere(derriere));
    const std::vector<int> index = IndexDuFront(releve, numfront);
    canvas.PenColor(clRed);
    page.PenWidthX(0.025);
    for (const int j : index)
        TraceTrouImprime(page, r, releve.ProfilTrous[j]);
    canvas.PenColor(clBlue);
    page.PenWidthX(0.025);
    for (const int j : index)
        TraceFront(canvas, r, releve.ProfilTrous[j]);
    canvas.PenColor(clGreen);
    // One canvas unit, where the other groups take a width in centimetres; each group after this
    // one therefore sets its own width again.
    canvas.PenWidth(1);
    TraceTetes(canvas, r, releve, index);
    if (!forages.vide()) {
        canvas.PenColor(clMagenta);
        page.PenWidthX(0.025);
        DessineForagesDessus(canvas, releve, numfront, forages,
                             [&r](const TPoint &p) { return QPoint(r.x(p), r.y(p)); });
    }
    if (derriere.empty())
        return;
    canvas.PenColor(clOrange);
    page.PenWidthX(0.025);
    for (const TrouDessus &t : derriere)
        TraceDerriere(page, r, t);
}

void ImprimePageDessus(Page &page, const TReleve &releve, int numfront, const FormatSettings &f,
                       const std::vector<TrouDessus> &derriere, const Forages &forages)
{
    imprimecadre(page);
    ImprimeInfosVuedeDessus(page, releve, numfront, f);
    imprimeVuedeDessus(page, releve, numfront, derriere, forages);
}

} // namespace talvex
