#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace talvex
{

// The system's number and date conventions, built once at start and passed down,
// so that the core never reads a global locale.
struct FormatSettings {
    QChar separateurDecimal = QLatin1Char(',');
    // Qt date pattern with a four-digit year and numeric fields only, e.g. "dd/MM/yyyy".
    QString formatDateCourt = QStringLiteral("dd/MM/yyyy");

    static FormatSettings depuisLocale(const QLocale &locale);
    static FormatSettings systeme() { return depuisLocale(QLocale::system()); }
    static FormatSettings francais();
    static FormatSettings anglais();
};

} // namespace talvex
