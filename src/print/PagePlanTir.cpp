/*
 * Lays out the loading plan of one front as a table of holes over as many pages as needed,
 * followed by the totals. PagesPlan counts the pages and PagePlan works out its slice of holes
 * from its page number; the two public functions share this path and differ only in whether that
 * number is written. The middle columns follow the list from ColonnesPlan, while the hole and
 * alert columns are added here. `plan` must hold at least one front, since the header and the
 * totals read the first.
 */
#include "print/PagePlanTir.h"

#include "format/DateTexte.h"
#include "model/SaisieParametre.h"
#include "print/TexteImprime.h"
#include "tir/ColonnesCharge.h"
#include "tir/TextesTotaux.h"

#include <algorithm>

namespace talvex
{

namespace
{

constexpr double Gauche = 1.2;
constexpr double Droite = 19.8;
constexpr double LargeurTrou = 0.9;
constexpr double LargeurFigure = 1.1;
constexpr double HautTableau = 4.6;
constexpr double BasTete = 5.4;
constexpr double HauteurLigne = 0.45;

// Column 0, the hole's, is narrower than the figures: the borders fall at 1.2, 2.1, 3.2, then
// every 1.1.
double BordColonne(int colonne)
{
    return colonne == 0 ? Gauche : Gauche + LargeurTrou + (colonne - 1) * LargeurFigure;
}

void EnTete(Page &page, const TReleve &releve, const PlanChargement &plan,
            const ParametresCharge &p, const FormatSettings &f)
{
    page.Police(Arial, 10, clBlack);
    page.TextOut(1.5, 2.1,
                 QStringLiteral("Relevé : ") + releve.NomReleve + QStringLiteral("   Date : ") +
                     DateToStr(releve.Date, f) + QStringLiteral("   Chantier : ") +
                     releve.Chantier + QStringLiteral("   Palier : ") + releve.Palier);
    page.TextOut(1.5, 2.6, QStringLiteral("Front : ") + IntToStr(plan.fronts.front().numeroFront));
    page.canvas().FontSize(9);
    const auto t = [&f](double v) { return TexteParametre(v, f); };
    page.TextOut(1.5, 3.2,
                 QStringLiteral("Diamètre : %1 mm    Densité de l'explosif : %2 g/cm³    "
                                "Bourrage : %3 m    Densité de la roche : %4 t/m³")
                     .arg(t(p.diametre), t(p.densite), t(p.bourrage), t(p.densiteRoche)));
    page.TextOut(1.5, 3.7,
                 QStringLiteral("Constante k : %1    Facteur de sécurité : %2    "
                                "Banquette minimale admise : %3 m")
                     .arg(t(p.k), t(p.securite), t(p.seuil)));
}

// One text per column, from the hole's; a blank cell is not written.
void Cellules(Page &page, double y, const QStringList &textes)
{
    for (int i = 0; i < textes.size(); ++i)
        if (!textes[i].isEmpty())
            page.TextOut(BordColonne(i) + 0.1, y, textes[i]);
}

void TeteTableau(Page &page, const std::vector<ColonneCharge> &colonnes)
{
    page.canvas().FontSize(7);
    QStringList titres{QStringLiteral("Trou")};
    // The empty first unit sits under the hole's title and keeps the others under their own
    // columns. The alerts have no unit, so this list is one cell shorter than the titles.
    QStringList unites{QString()};
    for (const ColonneCharge &c : colonnes) {
        titres << c.titreCourt;
        unites << c.unite;
    }
    Cellules(page, HautTableau + 0.1, titres << QStringLiteral("Alertes"));
    Cellules(page, HautTableau + 0.4, unites);
    page.Ligne(Gauche, HautTableau, Droite, HautTableau);
    page.Ligne(Gauche, BasTete, Droite, BasTete);
}

void LigneTrou(Page &page, const LigneCharge &l, const std::vector<ColonneCharge> &colonnes,
               int rang, const FormatSettings &f)
{
    // Set for each row, since a red one would otherwise colour those after it.
    page.canvas().FontColor(l.calcul.alertes.empty() ? clBlack : clRed);
    QStringList cellules{l.nom()};
    for (const ColonneCharge &c : colonnes)
        cellules << TexteFigure(c, l.calcul, f);
    // Without an alert the joined text is empty, and Cellules writes nothing.
    cellules << LibellesAlertes(l.calcul).join(QStringLiteral(", "));
    Cellules(page, BasTete + rang * HauteurLigne + 0.08, cellules);
}

// Column borders from the head's top down to the last row of the page.
void BordsTableau(Page &page, int colonnes, int rangs)
{
    const double bas = BasTete + rangs * HauteurLigne;
    // With n figure columns, border n + 1 is the left edge of the alerts: for ten, 2.1 + 10 × 1.1
    // = 13.1. The alerts take the width left up to Droite, which is off the 1.1 step and so is
    // drawn apart.
    for (int c = 0; c <= colonnes + 1; ++c)
        page.Ligne(BordColonne(c), HautTableau, BordColonne(c), bas);
    page.Ligne(Droite, HautTableau, Droite, bas);
    page.Ligne(Gauche, bas, Droite, bas);
}

void Totaux(Page &page, const TotauxFront &t, const FormatSettings &f)
{
    // Police goes back to black and size 10 after rows that are in size 7 and may be red. A full
    // page's table ends at 5.4 + 40 × 0.45 = 23.4, above these lines.
    page.Police(Arial, 10, clBlack);
    page.TextOut(1.5, 24.2, TextesTotaux(t, f).join(QStringLiteral("    ")));
    page.canvas().FontSize(20);
    page.TextOut(1.5, 25.2, TexteDistanceSecurite(t, f));
}

void PagePlan(Page &page, const TReleve &releve, const PlanChargement &plan,
              const ParametresCharge &p, const FormatSettings &f, int numero, int nombre,
              bool numerotee)
{
    page.Cadre(1, 1, 20, 28, 0.025);
    page.Police(Arial, 16, clBlack);
    page.TextOut(1.5, 1.2, QStringLiteral("Plan de tir"));
    page.canvas().FontSize(10);
    if (numerotee)
        page.TextOut(17, 1.4, QStringLiteral("Page %1 / %2").arg(numero).arg(nombre));
    EnTete(page, releve, plan, p, f);
    const std::vector<ColonneCharge> colonnes = ColonnesPlan();
    TeteTableau(page, colonnes);
    // `numero` counts from 1. With 41 holes, page 2 starts at index 40 and `fin` is held to 41,
    // which leaves one row.
    const size_t premier = static_cast<size_t>(numero - 1) * LignesParPagePlan;
    const size_t fin = std::min(plan.trous.size(), premier + LignesParPagePlan);
    page.PenWidthY(0.001);
    BordsTableau(page, static_cast<int>(colonnes.size()), static_cast<int>(fin - premier));
    for (size_t i = premier; i < fin; ++i)
        LigneTrou(page, plan.trous[i], colonnes, static_cast<int>(i - premier), f);
}

void PagesPlan(Page &page, const TReleve &releve, const PlanChargement &plan,
               const ParametresCharge &p, const FormatSettings &f, bool numerotees)
{
    const int trous = static_cast<int>(plan.trous.size());
    // Rounds up: 40 holes give 79 / 40 = 1 page, 41 give 80 / 40 = 2. An empty plan gives 0,
    // raised to 1 so that the header and totals are still printed.
    const int nombre = std::max(1, (trous + LignesParPagePlan - 1) / LignesParPagePlan);
    for (int numero = 1; numero <= nombre; ++numero) {
        // The first page goes on the sheet the caller has already begun; a new one is asked for
        // only between pages.
        if (numero > 1)
            page.canvas().NewPage();
        PagePlan(page, releve, plan, p, f, numero, nombre, numerotees);
    }
    // The loop starts no sheet after the last page, so the totals land under its table.
    Totaux(page, plan.fronts.front(), f);
}

} // namespace

void ImprimePlanTir(Page &page, const TReleve &releve, const PlanChargement &plan,
                    const ParametresCharge &p, const FormatSettings &f)
{
    PagesPlan(page, releve, plan, p, f, true);
}

void DessinePlanTir(Page &page, const TReleve &releve, const PlanChargement &plan,
                    const ParametresCharge &p, const FormatSettings &f)
{
    PagesPlan(page, releve, plan, p, f, false);
}

} // namespace talvex
