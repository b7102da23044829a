#include "ui/LegendeCouleurs.h"

#include "painter/PainterCanvas.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace talvex
{

namespace
{

struct Entree {
    Couleur couleur;
    bool tirets;
    QString sens;
};

QString Lignes(const std::vector<Entree> &entrees)
{
    QStringList lignes;
    for (const Entree &e : entrees)
        lignes << QStringLiteral("<span style=\"color:%1\"><b>%2</b></span> %3")
                      .arg(EnQColor(e.couleur).name(),
                           e.tirets ? QStringLiteral("- - -") : QStringLiteral("———"), e.sens);
    return lignes.join(QStringLiteral("<br>"));
}

} // namespace

QString LegendeCouleurs(std::optional<Vue> vue)
{
    if (!vue)
        return {};
    switch (*vue) {
    case Vue::Profil:
        return Lignes({
            {clBlue, false, QStringLiteral("front ; banquette au-dessus de la bande prévue")},
            {clGreen, false, QStringLiteral("niveaux ; banquette dans la bande (prévue ± 0,5 m)")},
            {clRed, false, QStringLiteral("trou ; banquette sous la bande prévue")},
            {clPurple, false, QStringLiteral("banquette non calculable")},
            {clOrange, false, QStringLiteral("banquette prévue")},
            {clMagenta, false, QStringLiteral("forage mesuré")},
            {clTeal, true, QStringLiteral("trou proposé par la conception")},
        });
    case Vue::Dessus:
        return Lignes({
            {clRed, false, QStringLiteral("trous, numérotés")},
            {clBlue, false, QStringLiteral("front de chaque profil")},
            {clGreen, false, QStringLiteral("premiers points du front")},
            {clMagenta, false, QStringLiteral("forages mesurés")},
        });
    case Vue::Carte:
    case Vue::Vue3D:
        break;
    }
    return {};
}

} // namespace talvex
