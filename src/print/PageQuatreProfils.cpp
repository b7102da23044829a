/*
 * Prints a front's profiles four to a page, one in each quarter of a cross. The front's first run
 * of consecutive profiles is found first, then cut into groups of four; a page draws its cross and
 * date line, then hands each profile to the reduced drawing with its quarter's corner. The reduced
 * drawing sets its own smaller font and writes the hole's data last.
 */
#include "print/PageQuatreProfils.h"

#include "format/DateTexte.h"
#include "geometry/MesuresTir.h"
#include "print/PageTableau.h"
#include "print/RepereProfilImprime.h"
#include "print/TexteImprime.h"

#include <algorithm>

namespace talvex
{

namespace
{

struct Quart {
    double X0;
    double Y0;
};
// Filled from left to right, then down. The corners match the cross drawn at 10.5 cm across and 15
// cm down, so the two must change together.
constexpr Quart quarts[] = {{1, 1}, {10.5, 1}, {1, 15}, {10.5, 15}};

void CadreEtCroix(Page &page)
{
    page.Cadre(1, 1.2, 20, 29, 0.001);
    page.Ligne(10.5, 1.2, 10.5, 29);
    page.Ligne(1, 15, 20, 15);
}

void DonneesQuart(Page &page, const TProfil &profil, double X0, double Y0, double banquettePrevue,
                  const FormatSettings &f)
{
    // Sets the font back to black, whatever colour the drawing has left; the size stays the
    // caller's.
    page.canvas().FontColor(clBlack);
    const double x = X0 + 0.5;
    const QString m = QStringLiteral(" m");
    page.TextOut(x, Y0 + 0.5, QStringLiteral("Trou : ") + IntToStr(profil.NumeroTrou));
    page.TextOut(x, Y0 + 0.9,
                 QStringLiteral("Inclinaison : ") + IntToStr(profil.Inclinaison) +
                     QStringLiteral(" °"));
    page.TextOut(x, Y0 + 1.3,
                 QStringLiteral("Hauteur Front : ") + F4(CalculHauteurFront(profil), f) + m);
    page.TextOut(x, Y0 + 1.7, QStringLiteral("Banq Moy : ") + F4(CalculBanquette(profil), f) + m);
    page.TextOut(x, Y0 + 2.1, QStringLiteral("Banq Prevue : ") + F4(banquettePrevue, f) + m);
}

} // namespace

void ImprimeTrouVuedeProfilReduite(Page &page, const TProfil &profil, double LargeurImp,
                                   double HauteurImp, double X0, double Y0, double banquettePrevue,
                                   const FormatSettings &f)
{
    // One centimetre is left above and to the left of the box. The quarter at (10.5, 15) with a
    // size of 6 by 13 gets its box at (11.5, 16), 6 wide and 12 high, which ends at 28 cm, above
    // the frame's foot at 29.
    const RepereProfilImprime r(page, profil, {X0 + 1, Y0 + 1, LargeurImp, HauteurImp - 1});
    page.canvas().FontName(Arial);
    page.canvas().FontSize(7);
    StyleDessinProfil style = StyleImprime(page);
    style.largeurFace = page.x(0.001);
    style.largeurNiveaux = page.x(0.001);
    style.largeurTrou = page.x(0.02);
    style.xRepereDebut = page.x(X0 + 0.2);
    style.xRepereFin = style.xRepereDebut + page.x(0.3);
    style.faceParPremierPoint = true;
    style.coteFond = true;
    DessineProfil(page.canvas(), r, profil, banquettePrevue, style, f);
    DonneesQuart(page, profil, X0, Y0, banquettePrevue, f);
}

void ImprimeVuedeProfil_4trous(Page &page, const TReleve &releve, int Profil1, int Profil2,
                               double banquettePrevue, const FormatSettings &f)
{
    CadreEtCroix(page);
    page.Police(Arial, 10, clBlack);
    page.TextOut(1.5, 0.7,
                 QStringLiteral("Date : ") + DateToStr(releve.Date, f) +
                     QStringLiteral(" - Relevé : ") + releve.Chantier);
    // Stops at four profiles or at `Profil2`, whichever comes first: 5 to 6 fills the two upper
    // quarters and leaves the lower ones empty.
    for (int k = 0; k < 4 && Profil1 + k <= Profil2; ++k)
        ImprimeTrouVuedeProfilReduite(page, releve.ProfilTrous[Profil1 + k], 6, 13, quarts[k].X0,
                                      quarts[k].Y0, banquettePrevue, f);
}

int DernierProfilDeLaSuite(const TReleve &releve, int premier, int numfront)
{
    int dernier = premier;
    // The bound is tested before the next profile is read, so no index beyond `CapaciteListe` is
    // reached. The run stops at the first profile of another front; profiles of this front that
    // come later are not in it. `premier` itself is taken as belonging to the front.
    while (dernier < CapaciteListe && releve.ProfilTrous[dernier + 1].NumeroFront == numfront)
        ++dernier;
    return dernier;
}

void ImprimeProfilsFront(Page &page, const TReleve &releve, int numfront, double banquettePrevue,
                         const FormatSettings &f)
{
    const int premier = PremierProfilDuFront(releve, numfront);
    // Index 0 means that the front has no profile, and nothing is printed, not even a frame.
    if (premier == 0)
        return;
    const int dernier = DernierProfilDeLaSuite(releve, premier, numfront);
    // A run from 3 to 9 gives the pages 3 to 6 and 7 to 9, the last cut by the minimum. The first
    // page is the one already open.
    for (int b = premier; b <= dernier; b += 4) {
        if (b != premier)
            page.canvas().NewPage();
        ImprimeVuedeProfil_4trous(page, releve, b, std::min(b + 3, dernier), banquettePrevue, f);
    }
}

} // namespace talvex
