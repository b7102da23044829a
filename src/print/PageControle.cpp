/*
 * Prints the burden check of one front as a ruled table cut into pages. ImprimeControle picks how
 * many rows a page holds and walks the list slice by slice; PageDuControle draws one slice:
 * header, titles, borders, rows, then the scan distances when there are some. Borders, titles and
 * cells all take their x from BordColonne, which keeps them aligned. Font size and colour stay on
 * the canvas between calls, so the order of the drawing steps matters.
 */
#include "print/PageControle.h"

#include "files/TexteControle.h"
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"
#include "print/EnTetePageFront.h"
#include "print/TexteImprime.h"

#include <algorithm>
#include <array>

namespace talvex
{

namespace
{

constexpr double Gauche = 1.5;
constexpr double HautTableau = 4.4;
constexpr double BasTete = 5.2;
constexpr double HauteurLigne = 0.45;
constexpr size_t EcartsParLigne = 6;
constexpr double HauteurEcart = 0.4;
// Front, hole, the six lengths, how it was drilled, the status: the check's columns.
constexpr std::array<double, 10> Largeurs = {1.1, 1.1, 1.8, 1.8, 1.8, 1.8, 1.8, 1.8, 1.5, 3.5};

// Left border of a column: the margin plus the widths before it, so column 2 starts at 1.5 + 1.1 +
// 1.1 = 3.7. Largeurs.size() is accepted and gives the right edge, 19.5; a greater value would
// read past the array.
constexpr double BordColonne(size_t colonne)
{
    double x = Gauche;
    for (size_t i = 0; i < colonne; ++i)
        x += Largeurs[i];
    return x;
}

constexpr double Droite = BordColonne(Largeurs.size());

void Cellules(Page &page, double y, const QStringList &textes)
{
    // The index is the column: an empty text is not written but must stay in the list to keep the
    // following ones in place.
    for (qsizetype i = 0; i < textes.size(); ++i)
        if (!textes[i].isEmpty())
            page.TextOut(BordColonne(static_cast<size_t>(i)) + 0.1, y, textes[i]);
}

// The titles on two lines, cut at their first blank.
void TeteTableau(Page &page)
{
    QStringList hauts;
    QStringList bas;
    for (const QString &titre : TitresControle()) {
        const qsizetype blanc = titre.indexOf(QLatin1Char(' '));
        hauts << (blanc < 0 ? titre : titre.left(blanc));
        bas << (blanc < 0 ? QString() : titre.mid(blanc + 1));
    }
    page.canvas().FontSize(7);
    Cellules(page, HautTableau + 0.08, hauts);
    Cellules(page, HautTableau + 0.4, bas);
    page.Ligne(Gauche, HautTableau, Droite, HautTableau);
    page.Ligne(Gauche, BasTete, Droite, BasTete);
}

void BordsTableau(Page &page, int rangs)
{
    const double bas = BasTete + rangs * HauteurLigne;
    for (size_t c = 0; c <= Largeurs.size(); ++c)
        page.Ligne(BordColonne(c), HautTableau, BordColonne(c), bas);
    page.Ligne(Gauche, bas, Droite, bas);
}

bool AvecScan(const std::vector<LigneControle> &lignes)
{
    return std::any_of(lignes.begin(), lignes.end(),
                       [](const LigneControle &l) { return l.ecartScan.has_value(); });
}

// Under the table, each hole's profile against the scan, six to a line, and the warning.
void EcartsScan(Page &page, double y, const std::vector<LigneControle> &lignes, size_t premier,
                size_t fin, const FormatSettings &f)
{
    // The last row of the table may have left the font red.
    page.canvas().FontColor(clBlack);
    page.TextOut(Gauche, y, QStringLiteral("Écart des profils au scan, médiane / max. (m) :"));
    for (size_t i = premier; i < fin; ++i) {
        // Counted from the page's first row, not the list's: the page's eighth hole has k = 7, so
        // it goes to x = 1.5 + 3.0 = 4.5 on the second line.
        const size_t k = i - premier;
        const QStringList e = CellulesEcartScan(lignes[i], f);
        page.TextOut(Gauche + 3.0 * static_cast<double>(k % EcartsParLigne),
                     y + HauteurEcart * static_cast<double>(1 + k / EcartsParLigne),
                     QStringLiteral("T%1 %2 / %3").arg(lignes[i].numeroTrou).arg(e[0], e[1]));
    }
    const QString alerte = AlerteEcartScan(
        std::vector<LigneControle>(lignes.begin() + static_cast<std::ptrdiff_t>(premier),
                                   lignes.begin() + static_cast<std::ptrdiff_t>(fin)),
        f);
    // The warning takes the line after the last distances: 36 holes fill six lines, and 2 + 35 / 6
    // = 7. The subtraction is unsigned, so the slice must hold at least one hole; PageDuControle
    // checks that.
    if (!alerte.isEmpty()) {
        page.canvas().FontColor(clRed);
        page.TextOut(Gauche,
                     y + HauteurEcart *
                             static_cast<double>(2 + (fin - premier - 1) / EcartsParLigne),
                     alerte);
    }
}

void PageDuControle(Page &page, const TReleve &releve, int numfront,
                    const std::vector<LigneControle> &lignes, const ParametresControle &p,
                    const FormatSettings &f, size_t premier, size_t parPage)
{
    EnTetePageFront(page, 20, 28, QStringLiteral("Contrôle des banquettes"), releve, numfront,
                    {&ParametresTir::seuil, p.seuil}, {&ParametresTir::bourrage, p.bourrage},
                    QStringLiteral("Longueurs en mètres ; 3D : la face entière du front"), f);
    TeteTableau(page);
    const size_t fin = std::min(lignes.size(), premier + parPage);
    page.PenWidthY(0.001);
    BordsTableau(page, static_cast<int>(fin - premier));
    for (size_t i = premier; i < fin; ++i) {
        page.canvas().FontColor(lignes[i].enDefaut() ? clRed : clBlack);
        Cellules(page, BasTete + static_cast<double>(i - premier) * HauteurLigne + 0.08,
                 CellulesControle(lignes[i], f));
    }
    // AvecScan looks at the whole list, as in ImprimeControle, so the block is printed on the same
    // condition that shortened the table to leave room for it.
    if (AvecScan(lignes) && fin > premier)
        EcartsScan(page, BasTete + static_cast<double>(fin - premier) * HauteurLigne + 0.3, lignes,
                   premier, fin, f);
}

} // namespace

void ImprimeControle(Page &page, const TReleve &releve, int numfront,
                     const std::vector<LigneControle> &lignes, const ParametresControle &p,
                     const FormatSettings &f)
{
    // Against a scan, fewer rows leave room for the profiles' distances under the table.
    const auto parPage =
        static_cast<size_t>(AvecScan(lignes) ? LignesParPageControleScan : LignesParPageControle);
    // Testing `premier == 0` lets an empty list still print one page with its header and titles.
    // With 100 holes at 46 a page, the slices start at 0, 46 and 92, the last holding 8.
    for (size_t premier = 0; premier == 0 || premier < lignes.size(); premier += parPage) {
        if (premier > 0)
            page.canvas().NewPage();
        PageDuControle(page, releve, numfront, lignes, p, f, premier, parPage);
    }
}

} // namespace talvex
