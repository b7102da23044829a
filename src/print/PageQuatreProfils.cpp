/*
 * Prints the holes of one front four to a page, each in a quarter with its data and a reduced
 * profile. ImprimeProfilsFront finds the front's run of consecutive profiles and passes it on in
 * groups of four. For each hole the drawing is first played on a recording canvas to see whether a
 * label falls on the data, then drawn on the page, lower down if one does. Text sizes depend on
 * the font, so it is set before any measuring.
 */
#include "print/PageQuatreProfils.h"

#include "canvas/RecordingCanvas.h"
#include "format/DateTexte.h"
#include "geometry/MesuresTir.h"
#include "print/PageTableau.h"
#include "print/RepereProfilImprime.h"
#include "print/TexteImprime.h"

#include <QRect>

#include <algorithm>
#include <optional>

namespace talvex
{

namespace
{

struct Quart {
    double X0;
    double Y0;
};
// Top-left corners in reading order: upper left, upper right, lower left, lower right. The cross
// in CadreEtCroix has its own figures and must move with them.
constexpr Quart quarts[] = {{1, 1}, {10.5, 1}, {1, 15}, {10.5, 15}};

void CadreEtCroix(Page &page)
{
    page.Cadre(1, 1.2, 20, 29, 0.001);
    page.Ligne(10.5, 1.2, 10.5, 29);
    page.Ligne(1, 15, 20, 15);
}

// The quarter's data, one line each 0.4 cm from (X0 + 0.5, Y0 + 0.5).
QStringList TextesQuart(const TProfil &profil, double banquettePrevue, const FormatSettings &f)
{
    const QString m = QStringLiteral(" m");
    return {QStringLiteral("Trou : ") + IntToStr(profil.NumeroTrou),
            QStringLiteral("Inclinaison : ") + IntToStr(profil.Inclinaison) + QStringLiteral(" °"),
            QStringLiteral("Hauteur Front : ") + F4(CalculHauteurFront(profil), f) + m,
            QStringLiteral("Banq Moy : ") + F4(CalculBanquette(profil), f) + m,
            QStringLiteral("Banq Prevue : ") + F4(banquettePrevue, f) + m};
}

constexpr double InterligneQuart = 0.4;

void DonneesQuart(Page &page, const QStringList &textes, double X0, double Y0)
{
    // The drawing comes before these texts and may have left another colour.
    page.canvas().FontColor(clBlack);
    for (qsizetype i = 0; i < textes.size(); ++i)
        page.TextOut(X0 + 0.5, Y0 + 0.5 + InterligneQuart * static_cast<double>(i), textes[i]);
}

// The drawing recorded with the page's own measures of its texts.
class DessinMesure : public RecordingCanvas
{
public:
    // Has the size of the page's canvas and keeps a reference to it, so that canvas must outlive
    // the recording.
    explicit DessinMesure(const Canvas &mesure)
        : RecordingCanvas(mesure.Width(), mesure.Height()), mesure_(mesure)
    {
    }
    // Asked of the real canvas, so that a label placed by its text's size falls in the recording
    // where it would on paper.
    QSize TailleTexte(const QString &texte) const override { return mesure_.TailleTexte(texte); }

private:
    const Canvas &mesure_;
};

// Where the drawing's box must begin, cm, for no label to fall on the quarter's data, as the
// page measures texts: below the data, room left for the labels written above their level;
// nothing when none falls there (a surface that does not measure texts finds none).
std::optional<double> HautSousDonnees(Page &page, const TProfil &profil,
                                      const RepereProfilImprime &r, const StyleDessinProfil &style,
                                      double banquettePrevue, const QStringList &textes, double X0,
                                      double Y0, const FormatSettings &f)
{
    // Starts null; uniting a null rectangle with another gives the other, so this grows into the
    // box around all the lines. If the texts measure zero it stays empty.
    QRect donnees;
    for (qsizetype i = 0; i < textes.size(); ++i)
        donnees |= QRect(
            QPoint(page.x(X0 + 0.5), page.y(Y0 + 0.5 + InterligneQuart * static_cast<double>(i))),
            page.canvas().TailleTexte(textes[i]));
    if (donnees.isEmpty())
        return std::nullopt;
    // A trial run: only the places of the recorded texts are used, and nothing reaches the page.
    DessinMesure dessin(page.canvas());
    DessineProfil(dessin, r, profil, banquettePrevue, style, f);
    const bool dessous = std::any_of(
        dessin.operations().begin(), dessin.operations().end(), [&](const OperationCanvas &op) {
            // Only texts count: a line crossing the data does not move the drawing.
            return op.type == OperationCanvas::Type::TextOut &&
                   donnees.intersects(QRect(QPoint(op.valeurs[0], op.valeurs[1]),
                                            page.canvas().TailleTexte(op.texte)));
        });
    if (!dessous)
        return std::nullopt;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a top of 100 and a
    // height of 20 give 119, then 120. The division turns canvas units back into centimetres for
    // the new box.
    return (donnees.bottom() + 1 + style.decalageBanquetteY) / page.PixelsParCmY;
}

} // namespace

void ImprimeTrouVuedeProfilReduite(Page &page, const TProfil &profil, double LargeurImp,
                                   double HauteurImp, double X0, double Y0, double banquettePrevue,
                                   const FormatSettings &f)
{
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
    const QStringList textes = TextesQuart(profil, banquettePrevue, f);
    // This box and the lowered one both end at Y0 + HauteurImp. With Y0 = 15 and a height of 13 it
    // runs from 16 to 28; if the data push the top to 17.6, the height becomes 10.4 and the bottom
    // stays at 28.
    const RepereProfilImprime r(page, profil, {X0 + 1, Y0 + 1, LargeurImp, HauteurImp - 1});
    // Labels that would fall on the data: the drawing goes down below them.
    if (const auto haut =
            HautSousDonnees(page, profil, r, style, banquettePrevue, textes, X0, Y0, f))
        DessineProfil(
            page.canvas(),
            RepereProfilImprime(page, profil, {X0 + 1, *haut, LargeurImp, Y0 + HauteurImp - *haut}),
            profil, banquettePrevue, style, f);
    else
        DessineProfil(page.canvas(), r, profil, banquettePrevue, style, f);
    DonneesQuart(page, textes, X0, Y0);
}

void ImprimeVuedeProfil_4trous(Page &page, const TReleve &releve, int Profil1, int Profil2,
                               double banquettePrevue, const FormatSettings &f)
{
    CadreEtCroix(page);
    page.Police(Arial, 10, clBlack);
    page.TextOut(1.5, 0.7,
                 QStringLiteral("Date : ") + DateToStr(releve.Date, f) +
                     QStringLiteral(" - Relevé : ") + releve.Chantier);
    // Stops after four or at Profil2, whichever comes first: profiles 5 to 6 fill the two upper
    // quarters and leave the lower ones blank.
    for (int k = 0; k < 4 && Profil1 + k <= Profil2; ++k)
        ImprimeTrouVuedeProfilReduite(page, releve.ProfilTrous[Profil1 + k], 6, 13, quarts[k].X0,
                                      quarts[k].Y0, banquettePrevue, f);
}

int DernierProfilDeLaSuite(const TReleve &releve, int premier, int numfront)
{
    int dernier = premier;
    // The capacity is tested first, so the highest index read is CapaciteListe. The run ends at
    // the first profile of another front: for a front at 4, 5, 6 and 9, starting from 4 gives 6.
    while (dernier < CapaciteListe && releve.ProfilTrous[dernier + 1].NumeroFront == numfront)
        ++dernier;
    return dernier;
}

void ImprimeProfilsFront(Page &page, const TReleve &releve, int numfront, double banquettePrevue,
                         const FormatSettings &f)
{
    const int premier = PremierProfilDuFront(releve, numfront);
    // Index 0 stands for a front without profiles: nothing is printed, not even the frame.
    if (premier == 0)
        return;
    const int dernier = DernierProfilDeLaSuite(releve, premier, numfront);
    // A run from 3 to 8 gives one page with 3 to 6 and another with 7 and 8, where std::min holds
    // the end at `dernier`.
    for (int b = premier; b <= dernier; b += 4) {
        if (b != premier)
            page.canvas().NewPage();
        ImprimeVuedeProfil_4trous(page, releve, b, std::min(b + 3, dernier), banquettePrevue, f);
    }
}

} // namespace talvex
