#pragma once

#include "format/FormatSettings.h"

#include <QDate>
#include <QString>

namespace talvex
{

// The date of a survey file's header and, when it was not read under the settings' short
// format, a French warning for the user (empty otherwise).
struct DateEntete {
    double jour = 0;
    QString avertissement;
};

// A survey file holds its date in the short format of the machine that wrote it. The
// settings' format is tried first, so a file read where it was written reads as ever; then
// dd/MM/yyyy, M/d/yyyy and yyyy-MM-dd, each with a four-digit year; failing all, today.
DateEntete LectureDateEntete(const QString &ligne, const FormatSettings &f,
                             QDate aujourdhui = QDate::currentDate());

} // namespace talvex
