/*
 * Prints the profiles of one front as a ruled table, one row per profile in slot order.
 * ImprimeTableau draws the frame and heading, then walks the 1-based slots with
 * PremierProfilDuFront and ProfilSuivant, where index 0 means that no row is left. It hands each
 * index to ImprimeInfosTableau with a row position that restarts at 0 on a new page. Positions are
 * in centimetres, and heading and rows take their borders from BordColonne so that they line up.
 */
#include "print/PageTableau.h"

#include "format/DateTexte.h"
#include "geometry/MesuresTir.h"
#include "print/TexteImprime.h"
#include "views/TexteLongueurForee.h"

namespace talvex
{

namespace
{

constexpr double droiteTableau = 19.5;

double BordColonne(int i)
{
    // For i from 0 to 5 the left edges are 1.5, 4, 6.5, 9, 11.5 and 14 cm; the last column takes
    // the remaining 5.5 cm up to droiteTableau.
    return 1.5 + 2.5 * i;
}

// The six inner borders and the right one, between two heights.
void BordsColonnes(Page &page, double haut, double bas)
{
    for (int i = 0; i <= 5; ++i)
        page.Ligne(BordColonne(i), haut, BordColonne(i), bas);
    page.Ligne(droiteTableau, haut, droiteTableau, bas);
}

void EnTeteColonnes(Page &page)
{
    page.Ligne(1.5, 3.5, droiteTableau, 3.5);
    page.Ligne(1.5, 4.5, droiteTableau, 4.5);
    BordsColonnes(page, 3.5, 4.5);
    page.canvas().FontSize(8);
    const QString titres[] = {QStringLiteral("Num Profil"),     QStringLiteral("Hauteur Front"),
                              QStringLiteral("Recul"),          QStringLiteral("Inclinaison"),
                              QStringLiteral("Longueur Forée"), QStringLiteral("Commentaires")};
    for (int i = 0; i < 6; ++i)
        page.TextOut(BordColonne(i) + 0.1, 3.7, titres[i]);
}

// The next row after `c`: profiles of other fronts are passed over, and the table ends at
// a free slot met while passing over them. 0 when the table ends.
int ProfilSuivant(const TReleve &releve, int NumFront, int c)
{
    ++c;
    if (c > CapaciteListe)
        return 0;
    // Only slots reached inside the loop are tested for being free. For front 2 and slots 1 to 5
    // carrying 2, 1, 2, 0, 0, c = 1 gives 3; from 3, slot 4 is passed over and slot 5 ends the
    // table.
    while (releve.ProfilTrous[c].NumeroFront != NumFront) {
        ++c;
        if (c > CapaciteListe || releve.ProfilTrous[c].NumeroFront == 0)
            return 0;
    }
    return c;
}

} // namespace

void ImprimeInfosGeneralesTableau(Page &page, const TReleve &releve, int NumFront,
                                  const FormatSettings &f)
{
    page.Cadre(1, 1, 20, 28, 0.025);
    page.Police(Arial, 10, clBlack);
    page.Ligne(1, 3, 20, 3);
    page.TextOut(1.5, 1.2, QStringLiteral("Front : ") + IntToStr(NumFront));
    page.TextOut(1.5, 1.9,
                 QStringLiteral("Date : ") + DateToStr(releve.Date, f) +
                     QStringLiteral("   Chantier : ") + releve.Chantier +
                     QStringLiteral("   Palier : ") + releve.Palier);
    EnTeteColonnes(page);
}

void ImprimeInfosTableau(Page &page, const TReleve &releve, int NumProfil, int position,
                         const FormatSettings &f)
{
    const TProfil &p = releve.ProfilTrous[NumProfil];
    // Rows are 1 cm high and start under the heading at 4.5 cm, with the text 0.2 cm lower.
    // Position 22, the last of a page, ends at 27.5 cm.
    const double y = position + 4.7;
    page.TextOut(1.6, y, IntToStr(p.NumeroTrou));
    page.TextOut(4.1, y, F4(CalculHauteurFront(p), f));
    page.TextOut(6.6, y, F4(p.Recul, f));
    page.TextOut(9.1, y, IntToStr(p.Inclinaison));
    page.TextOut(11.6, y, TexteLongueurForee(p, 4, f));
    // The row draws no top line: the heading or the row before it has already drawn one there. No
    // text goes into the sixth column.
    BordsColonnes(page, position + 4.5, position + 5.5);
    page.Ligne(1.5, position + 5.5, droiteTableau, position + 5.5);
}

int PremierProfilDuFront(const TReleve &releve, int numfront)
{
    // Without this test, 0 would match the first free slot.
    if (numfront == 0)
        return 0;
    for (int i = 1; i <= CapaciteListe; ++i)
        if (releve.ProfilTrous[i].NumeroFront == numfront)
            return i;
    return 0;
}

void ImprimeTableau(Page &page, const TReleve &releve, int NumFront, const FormatSettings &f)
{
    ImprimeInfosGeneralesTableau(page, releve, NumFront, f);
    int position = 0;
    for (int c = PremierProfilDuFront(releve, NumFront); c != 0;
         c = ProfilSuivant(releve, NumFront, c)) {
        // Tested before a row is drawn rather than after, so that a front of exactly 23 profiles
        // does not end on an empty page.
        if (position == LignesParPageTableau) {
            page.canvas().NewPage();
            position = 0;
        }
        ImprimeInfosTableau(page, releve, c, position, f);
        ++position;
    }
}

} // namespace talvex
