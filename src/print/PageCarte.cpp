#include "print/PageCarte.h"

#include "canvas/ScaledCanvas.h"
#include "format/Arrondi.h"
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"
#include "print/EnTetePageFront.h"
#include "print/TexteImprime.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace talvex
{

namespace
{

using C = CadreCartePage;

// The map is laid out as on screen, in a surface as high as the window's paint box and as
// wide as the page's place gives at the same scale.
constexpr int HauteurCarte = 718;
constexpr double BarreHorizontaleMax = 5; // cm
constexpr double BarreVerticaleMax = 3;   // cm
constexpr double Trait = 0.15;            // half the length of a bar's end marks, cm

// The longest 1, 2 or 5 times a power of ten metres that stays within `maxCm` at
// `cmParMetre`; none when the axis has no scale.
std::optional<double> LongueurBarre(double cmParMetre, double maxCm)
{
    if (!(cmParMetre > 0) || !std::isfinite(cmParMetre))
        return std::nullopt;
    const double puissance = std::pow(10.0, std::floor(std::log10(maxCm / cmParMetre)));
    for (const double m : {5.0, 2.0, 1.0})
        if (m * puissance * cmParMetre <= maxCm)
            return m * puissance;
    return puissance;
}

QString Metres(double v, const FormatSettings &f)
{
    return TexteParametre(v, f);
}

void EnTete(Page &page, const TReleve &releve, int numfront, const ParametresCarte &p,
            const FormatSettings &f)
{
    EnTetePageFront(page, LargeurPaysage - 1, HauteurPaysage - 1,
                    QStringLiteral("Carte des banquettes"), releve, numfront,
                    {&ParametresTir::banquettePrevue, p.banquettePrevue},
                    {&ParametresTir::bourrage, p.bourrage},
                    QStringLiteral("Distance de la face aux parties chargées des trous, vue depuis "
                                   "la station : angle horizontal en travers, altitude en hauteur"),
                    f);
}

// A bar along one axis with a mark at each end, from (x, y) cm.
void Barre(Page &page, double x, double y, double longueur, bool verticale)
{
    const double x2 = verticale ? x : x + longueur;
    const double y2 = verticale ? y - longueur : y;
    page.Ligne(x, y, x2, y2);
    for (const auto &[bx, by] : {std::pair{x, y}, std::pair{x2, y2}}) {
        if (verticale)
            page.Ligne(bx - Trait, by, bx + Trait, by);
        else
            page.Ligne(bx, by - Trait, bx, by + Trait);
    }
}

// Across, a degree is distanceMoyenne x pi / 180 metres along the face: the horizontal bar
// holds at that distance from the station; up, the elevation is to scale everywhere.
void Echelles(Page &page, const RepereCarte &repere, double echelle, const FormatSettings &f)
{
    page.canvas().PenColor(clBlack);
    page.PenWidthY(0.02);
    page.Police(Arial, 9, clBlack);
    const double marge = RepereCarte::Marge * echelle;
    const double distance = repere.distanceMoyenne();
    const double cmParMetreX =
        repere.pixelsParDegre() * 180 / (std::numbers::pi * distance) * echelle / page.PixelsParCmX;
    if (const auto l = LongueurBarre(cmParMetreX, BarreHorizontaleMax)) {
        const double x = C::Gauche + marge / page.PixelsParCmX;
        const double y = C::Bas + 0.9;
        Barre(page, x, y, *l * cmParMetreX, false);
        page.TextOut(x + *l * cmParMetreX + 0.4, y - 0.2,
                     QStringLiteral("%1 m le long du front, à %2 m de la station")
                         .arg(Metres(*l, f), FloatToStrF(distance, 15, 0, f)));
    }
    const double cmParMetreZ = repere.pixelsParMetre() * echelle / page.PixelsParCmY;
    if (const auto l = LongueurBarre(cmParMetreZ, BarreVerticaleMax)) {
        const double x = C::Droite + 0.6;
        const double bas = C::Bas - marge / page.PixelsParCmY;
        Barre(page, x, bas, *l * cmParMetreZ, true);
        page.TextOut(x + 0.35, bas - *l * cmParMetreZ / 2 - 0.45,
                     QStringLiteral("%1 m").arg(Metres(*l, f)));
        page.TextOut(x + 0.35, bas - *l * cmParMetreZ / 2, QStringLiteral("en hauteur"));
    }
}

} // namespace

void ImprimePageCarte(Page &page, const ContexteTir &contexte, int numfront,
                      const ParametresCarte &p, const FormatSettings &f)
{
    EnTete(page, contexte.releve(), numfront, p, f);
    const double echelle = (C::Bas - C::Haut) * page.PixelsParCmY / HauteurCarte;
    const int largeur = Round((C::Droite - C::Gauche) * page.PixelsParCmX / echelle);
    ScaledCanvas carte(page.canvas(), QPoint(page.x(C::Gauche), page.y(C::Haut)), echelle, largeur,
                       HauteurCarte);
    page.Police(Arial, 8, clBlack);
    RepereCarte repere(0, largeur, HauteurCarte);
    DessineCarteBanquettes(carte, contexte, numfront, p, f, &repere);
    Echelles(page, repere, echelle, f);
}

} // namespace talvex
