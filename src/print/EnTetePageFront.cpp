/*
 * Writes a frame and three lines of text at fixed places in centimetres. Each figure takes its
 * label from the parameter table and its number from the caller.
 */
#include "print/EnTetePageFront.h"

#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"
#include "print/TexteImprime.h"

namespace talvex
{

namespace
{

QString Chiffre(ChiffreEnTete c, const FormatSettings &f)
{
    return QStringLiteral("%1 : %2 m")
        .arg(DescriptionDe(c.parametre).libelle, TexteParametre(c.valeur, f));
}

} // namespace

void EnTetePageFront(Page &page, double largeur, double hauteur, const QString &titre,
                     const TReleve &releve, int numfront, ChiffreEnTete premier,
                     ChiffreEnTete second, const QString &note, const FormatSettings &f)
{
    // `largeur` and `hauteur` serve as the bottom-right corner: with 20, the frame runs from 1 to
    // 20 cm.
    page.Cadre(1, 1, largeur, hauteur, 0.025);
    page.Police(Arial, 16, clBlack);
    page.TextOut(1.5, 1.2, titre);
    page.canvas().FontSize(10);
    // The four-argument form replaces in one pass, so a "%4" inside the site's name is printed as
    // it is.
    page.TextOut(
        1.5, 2.0,
        QStringLiteral("Front : %1   Date : %2   Chantier : %3   Palier : %4")
            .arg(IntToStr(numfront), DateToStr(releve.Date, f), releve.Chantier, releve.Palier));
    page.canvas().FontSize(9);
    page.TextOut(1.5, 2.6,
                 QStringLiteral("%1   %2   %3").arg(Chiffre(premier, f), Chiffre(second, f), note));
}

} // namespace talvex
