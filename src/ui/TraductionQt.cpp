/*
 * Loads Qt's French "qtbase" catalogue and installs it on the application, leaving other languages
 * untouched.
 */
#include "ui/TraductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace talvex
{

QTranslator *ChargeTraductionQt(QCoreApplication &application, const QLocale &langue)
{
    if (langue.language() != QLocale::French)
        return nullptr;
    auto *traduction = new QTranslator(&application);
    if (!traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduction)) {
        // Deleted at once, since its parent would otherwise keep the unused translator until exit.
        delete traduction;
        return nullptr;
    }
    return traduction;
}

} // namespace talvex
