/*
 * Picks the window's font, loading Wine's copy of the family first if the system lists none, and
 * checks that a font can really draw.
 */
#include "ui/PolicePrincipale.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

namespace talvex
{

namespace
{

// Serves as family name and as the sample text measured below.
const QString Tahoma = QStringLiteral("Tahoma");

void chargeTahomaWine()
{
    if (QFontDatabase::hasFamily(Tahoma))
        return;
    // Regular and bold are separate files; a missing one is skipped silently.
    for (const char *fichier :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(fichier)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(fichier));
}

} // namespace

QFont PolicePrincipale()
{
    chargeTahomaWine();
    QFont police(Tahoma);
    police.setStyleHint(QFont::SansSerif);
    // Pixels, so the screen's density does not change it: 8 × 96 / 72 = 10.67, rounded to 11.
    police.setPixelSize(11);
    return police;
}

QString ProblemePolice(const QFont &police)
{
    // Fonts may be listed and still draw nothing, hence the measured width.
    if (QFontDatabase::families().isEmpty() || QFontMetrics(police).horizontalAdvance(Tahoma) <= 0)
        return QStringLiteral(
            "Aucune police de caractères n'est installée : la fenêtre ne pourrait "
            "afficher aucun texte. Installez par exemple le paquet fonts-dejavu-core "
            "(apt-get install fonts-dejavu-core) puis relancez Talvex.");
    return {};
}

} // namespace talvex
