/*
 * Draws the firing sequence of one front: a plan of the holes in a fixed box at the top, then text
 * sections below it. PlanSequence is built from the hole heads and turns survey metres into page
 * centimetres; DessinePlan uses it for the dashed firing order, then for the holes. The rest goes
 * through one Redaction, which carries the height reached from section to section and opens a
 * further page when a line does not fit. Pen and font settings are shared through the page's
 * canvas, so the order of the drawing steps matters.
 */
#include "print/PageSequenceTir.h"

#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"
#include "print/Redaction.h"
#include "print/TexteImprime.h"
#include "tir/SurpressionAir.h"
#include "tir/TextesSequence.h"
#include "tir/Vibration.h"

#include <algorithm>

namespace talvex
{

namespace
{

// The plan's box, cm.
constexpr double Gauche = 1.5;
constexpr double Haut = 3.4;
constexpr double Largeur = 18;
constexpr double Hauteur = 8.5;
constexpr double Rayon = 0.08;
constexpr qsizetype LongueurLigne = 110;

// Heads to the page as the top view places them: X up, Y to the left, the whole front at one
// scale in the box, centred.
class PlanSequence
{
public:
    explicit PlanSequence(const SequenceTir &s)
    {
        for (const TrouSequence &t : s.trous) {
            xmin_ = std::min(xmin_, t.trou.tete.X);
            xmax_ = std::max(xmax_, t.trou.tete.X);
            ymin_ = std::min(ymin_, t.trou.tete.Y);
            ymax_ = std::max(ymax_, t.trou.tete.Y);
        }
        // Heads with no spread on an axis would divide by zero; the fallback keeps the scale
        // finite and the margins below then centre them.
        const double ex = xmax_ > xmin_ ? Hauteur / (xmax_ - xmin_) : Hauteur;
        const double ey = ymax_ > ymin_ ? Largeur / (ymax_ - ymin_) : Largeur;
        // The smaller scale fits both axes. Heads spread over 20 m in Y and 3 m in X give ex = 8.5
        // / 3 = 2.83 and ey = 18 / 20 = 0.9; 0.9 is kept, with side margins of 0 and (8.5 - 2.7) /
        // 2 = 2.9 cm above and below.
        echelle_ = std::min(ex, ey);
        marge_ = {(Largeur - (ymax_ - ymin_) * echelle_) / 2,
                  (Hauteur - (xmax_ - xmin_) * echelle_) / 2};
    }

    // Measured from the maxima, since both axes run against the page's: the largest Y lands at the
    // left, the largest X at the top.
    double x(const TPoint &p) const { return Gauche + marge_.first + (ymax_ - p.Y) * echelle_; }
    double y(const TPoint &p) const { return Haut + marge_.second + (xmax_ - p.X) * echelle_; }

private:
    double xmin_ = 1e300, xmax_ = -1e300, ymin_ = 1e300, ymax_ = -1e300;
    double echelle_ = 1;
    std::pair<double, double> marge_;
};

void DessineTrou(Page &page, const PlanSequence &plan, const TrouSequence &t,
                 const FormatSettings &f)
{
    const double x = plan.x(t.trou.tete);
    const double y = plan.y(t.trou.tete);
    page.canvas().PenColor(t.trou.derriere() ? clOrange : clRed);
    // The ellipse takes canvas coordinates, hence page.x and page.y; TextOut takes centimetres.
    page.canvas().Ellipse(page.x(x - Rayon), page.y(y - Rayon), page.x(x + Rayon),
                          page.y(y + Rayon));
    page.TextOut(x - 0.1, y - 0.45, IntToStr(t.trou.numeroTrou));
    if (!t.charges.empty())
        page.TextOut(x + 0.12, y + 0.05, TexteParametre(t.charges.front().retard, f));
}

void DessineOrdre(Page &page, const PlanSequence &plan, const SequenceTir &s)
{
    std::vector<const TrouSequence *> ordre;
    // Holes without a charge have no time and stay off the line, which also makes charges.front()
    // valid in the sort.
    for (const TrouSequence &t : s.trous)
        if (!t.charges.empty())
            ordre.push_back(&t);
    // Stable, so holes whose first decks share a time are joined in the order of `s.trous`.
    std::stable_sort(ordre.begin(), ordre.end(), [](const auto *a, const auto *b) {
        return a->charges.front().retard < b->charges.front().retard;
    });
    page.canvas().PenColor(clPurple);
    page.canvas().PenStyle(LineStyle::Dash);
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        const TPoint &p = ordre[i]->trou.tete;
        if (i == 0)
            page.MoveTo(plan.x(p), plan.y(p));
        else
            page.LineTo(plan.x(p), plan.y(p));
    }
    // DessineTrou sets the colour but not the style, so its circles would be dashed without this.
    page.canvas().PenStyle(LineStyle::Solid);
}

void DessinePlan(Page &page, const SequenceTir &s, const FormatSettings &f)
{
    const PlanSequence plan(s);
    page.PenWidthX(0.02);
    DessineOrdre(page, plan, s);
    for (const TrouSequence &t : s.trous)
        DessineTrou(page, plan, t, f);
    page.canvas().PenColor(clBlack);
}

// A long list of holes is cut after a comma.
QStringList Coupee(const QString &texte)
{
    QStringList lignes;
    QString reste = texte;
    while (reste.size() > LongueurLigne) {
        // Searches backwards from index 110, and the comma stays on the line cut. Without a comma
        // the text is cut after 111 characters.
        qsizetype coupure = reste.lastIndexOf(QStringLiteral(", "), LongueurLigne);
        if (coupure <= 0)
            coupure = LongueurLigne;
        lignes << reste.left(coupure + 1);
        reste = QStringLiteral("    ") + reste.mid(coupure + 1).trimmed();
    }
    return lignes << reste;
}

void Tableau(Redaction &r, const SequenceTir &s, const FormatSettings &f)
{
    const std::vector<double> x{1.5, 2.6, 4.0, 5.6, 7.8, 9.4, 11.2, 13.0, 15.2};
    r.titre(QStringLiteral("Charges et retards"));
    r.colonnes(TitresSequence(), x);
    for (const QStringList &ligne : LignesSequence(s, f))
        r.colonnes(ligne, x);
}

} // namespace

void ImprimePageSequence(Page &page, const TReleve &releve, int front, const SequenceTir &s,
                         const ParametresTir &p, const FormatSettings &f)
{
    EnTetePageRapport(page, QStringLiteral("Séquence de tir"), releve, front);
    // EnTetePageRapport leaves 10 points, and Redaction sets no size before its first line.
    page.canvas().FontSize(9);
    DessinePlan(page, s, f);
    Redaction r(page, Haut + Hauteur + 0.3, QStringLiteral("Séquence de tir (suite)"));
    Tableau(r, s, f);
    r.titre(QStringLiteral("Charge par retard"));
    for (const QString &ligne : Coupee(TexteChargeParRetard(s, f)))
        r.ligne(ligne);
    // The same charge per delay feeds both estimates. The first vibration text is dropped by
    // mid(1) below.
    const EstimationVibration v = EstimeVibration(s.chargeParRetard.charge, p);
    r.titre(QStringLiteral("Vibrations et surpression à l'ouvrage le plus proche"));
    for (const QString &texte :
         TextesVibration(v, p, f).mid(1) +
             TextesSurpression(EstimeSurpression(s.chargeParRetard.charge, p), p, f))
        r.ligne(texte);
}

} // namespace talvex
