/*
 * Builds a legend as HTML, each entry a bold line sample in its colour, broken when dashed,
 * followed by its meaning.
 */
#include "ui/LegendeCouleurs.h"

#include "painter/PainterCanvas.h"

#include <QStringList>

namespace talvex
{

QString LegendeCouleurs(const std::vector<EntreeLegende> &entrees)
{
    QStringList lignes;
    for (const EntreeLegende &e : entrees)
        lignes << QStringLiteral("<span style=\"color:%1\"><b>%2</b></span> %3")
                      .arg(EnQColor(e.couleur).name(),
                           e.tirets ? QStringLiteral("- - -") : QStringLiteral("———"), e.sens);
    // Breaks go only between rows, so no entries give an empty string.
    return lignes.join(QStringLiteral("<br>"));
}

} // namespace talvex
