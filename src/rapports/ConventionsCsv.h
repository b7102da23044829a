#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringList>

#include <vector>

namespace talvex
{

// How a CSV file is written: the field separator and whether it starts with the UTF-8
// byte-order mark. Lines end with CR LF in every one, which every reader takes.
struct ConventionsCsv {
    QChar separateur;
    bool marqueOrdre = false;
};

// For a spreadsheet: ";" (the decimal comma is the field's own) and the byte-order mark, by
// which a spreadsheet knows the text is UTF-8.
inline constexpr ConventionsCsv CsvTableur{QLatin1Char(';'), true};
// For a machine's import: "," and no mark, the decimal separator being ".".
inline constexpr ConventionsCsv CsvMachine{QLatin1Char(','), false};

// The lines, fields joined by the separator, in UTF-8.
QByteArray TexteCsv(const std::vector<QStringList> &lignes, const ConventionsCsv &c);

} // namespace talvex
