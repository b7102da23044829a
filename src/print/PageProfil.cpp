/*
 * Prints one hole's profile: a frame, a band of texts, a list of levels and the drawing. The
 * figures arrive already computed in MesuresAffichees, whose own Profil is the one described and
 * drawn; the survey supplies only the heading. Texts and drawing are placed by fixed positions in
 * centimetres that must agree with the rules of the frame.
 */
#include "print/PageProfil.h"

#include "format/DateTexte.h"
#include "print/RepereProfilImprime.h"
#include "print/TexteImprime.h"
#include "views/DessinForages.h"
#include "views/TexteLongueurForee.h"

namespace talvex
{

namespace
{

constexpr double colonneTextes = 1.5;

void ListePoints(Page &page, const MesuresAffichees &m, const FormatSettings &f)
{
    page.TextOut(colonneTextes, 5.5, QStringLiteral("Mes   Bq   Pf"));
    // Levels are numbered from 0 in the order NiveauxAffiches gives them. Level 0 goes one step
    // under the heading, at 5.5 + 0.8 = 6.3.
    int i = 0;
    for (const NiveauAffiche &niveau : NiveauxAffiches(m.Profil)) {
        page.TextOut(colonneTextes, 5.5 + 0.8 * (i + 1),
                     IntToStr(i) + QStringLiteral("    ") + F3(niveau.Banquette, f) +
                         QStringLiteral("   ") + F3(niveau.Profondeur, f));
        ++i;
    }
}

} // namespace

// The rules at y = 5 and x = 5 bound what the other functions write: header lines down to 4.0, the
// list from 5.5 on the left. Moving a rule means moving those positions too, in the top-view page
// as well.
void imprimecadre(Page &page)
{
    page.Cadre(1, 1, 20, 27.5, 0.025);
    page.Ligne(1, 5, 20, 5);
    page.Ligne(5, 5, 5, 27.5);
}

void ImprimeInfosVuedeProfil(Page &page, const TReleve &releve, const MesuresAffichees &mesures,
                             double banquettePrevue, const FormatSettings &f)
{
    // Comes before ListePoints, which sets no font of its own.
    page.Police(Arial, 10, clBlack);
    page.canvas().PenColor(clBlack);
    ListePoints(page, mesures, f);
    const TProfil &profil = mesures.Profil;
    const QString m = QStringLiteral(" m");
    page.TextOut(colonneTextes, 1.2, QStringLiteral("Releve") + releve.NomReleve);
    page.TextOut(colonneTextes, 1.9,
                 QStringLiteral("Date : ") + DateToStr(releve.Date, f) +
                     QStringLiteral("   Chantier : ") + releve.Chantier +
                     QStringLiteral("   Palier : ") + releve.Palier);
    page.TextOut(colonneTextes, 2.6,
                 QStringLiteral("Front : ") + IntToStr(profil.NumeroFront) +
                     QStringLiteral("    Profil : ") + IntToStr(profil.NumeroTrou));
    page.TextOut(colonneTextes, 3.3,
                 QStringLiteral("Recul : ") + F3(profil.Recul, f) +
                     QStringLiteral(" m    Incl. : ") + IntToStr(profil.Inclinaison) +
                     QStringLiteral(" °    Hauteur Front : ") + F3(mesures.HauteurFront, f) +
                     QStringLiteral(" m    Long Forée : ") + TexteLongueurForee(profil, 3, f) +
                     QStringLiteral(" m    Surforation : ") + F3(mesures.Surforation, f) + m);
    page.TextOut(colonneTextes, 4.0,
                 QStringLiteral("Esp : ") + F3(profil.Espacement, f) +
                     QStringLiteral(" m    Sect : ") + F3(mesures.Section, f) +
                     QStringLiteral(" m2    Volume : ") + F3(mesures.Volume, f) +
                     QStringLiteral(" m3    Banq.moy : ") + F3(mesures.Banquette, f) +
                     QStringLiteral(" m  -  Banq. Prévue : ") + F3(banquettePrevue, f) + m);
    page.TextOut(colonneTextes, 26.5, QStringLiteral("Releve Dravik"));
}

void ImprimeTrouVuedeProfil(Page &page, const TProfil &profil, double banquettePrevue,
                            const FormatSettings &f, const Forages &forages)
{
    // Starts from the style shared by printed profiles and sets what is particular to this page,
    // in canvas units. page.x converts lengths here as well as positions, which holds only while
    // x(0) is 0.
    StyleDessinProfil style = StyleImprime(page);
    style.largeurFace = page.x(0.025);
    style.largeurNiveaux = page.x(0.025);
    style.largeurTrou = page.x(0.04);
    // This span, 5.5 to 6.0 cm, lies between the left column's rule at 5 and the drawing's box at
    // 7.
    style.xRepereDebut = page.x(5.5);
    style.xRepereFin = style.xRepereDebut + page.x(0.5);
    style.faceParPremierPoint = false;
    // Left, top, width and height: the box covers 7 to 19 across and 6 to 26 down, inside the
    // frame. The same mapping serves the track below, which keeps it at the profile's scale.
    const RepereProfilImprime r(page, profil, {7, 6, 12, 20});
    DessineProfil(page.canvas(), r, profil, banquettePrevue, style, f);
    // A null pointer means there is no track for this hole, and the profile stands alone.
    if (const ForageMesure *forage = forages.du(profil)) {
        page.canvas().PenColor(clMagenta);
        page.canvas().PenWidth(style.largeurTrou);
        DessineTraceProfil(page.canvas(), r, profil, TraceDuTrou(profil, forage));
    }
}

void ImprimePageProfil(Page &page, const TReleve &releve, const MesuresAffichees &mesures,
                       double banquettePrevue, const FormatSettings &f, const Forages &forages)
{
    imprimecadre(page);
    ImprimeInfosVuedeProfil(page, releve, mesures, banquettePrevue, f);
    ImprimeTrouVuedeProfil(page, mesures.Profil, banquettePrevue, f, forages);
}

} // namespace talvex
