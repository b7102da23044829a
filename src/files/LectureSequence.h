#pragma once

#include "format/FormatSettings.h"
#include "model/RetardImpose.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace talvex
{

// The firing times of electronic detonators, one hole a line:
// "front;rangée;position;retard_ms" (UTF-8 or Windows-1252, either decimal separator for the
// time), an optional header line, blank lines skipped. Fronts, rows (1-6, 1 the front row) and
// places are whole numbers from 1, the time from 0 to 100 000 ms, and a hole is listed once.
// Throws ErreurConversion naming the first faulty line: nothing of the file is then used.
std::vector<RetardImpose> LectureSequence(const QByteArray &octets, const FormatSettings &f);

std::vector<RetardImpose> ChargementSequence(const QString &nomFichier, const FormatSettings &f);

// The per-hole times read with a survey: "chantier.rel" gives "chantier.sequence.csv".
QString NomSequenceAssocie(const QString &nomReleve);

} // namespace talvex
