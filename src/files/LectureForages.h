#pragma once

#include "format/FormatSettings.h"
#include "geometry/Forages.h"
#include "model/Releve.h"

#include <QByteArray>
#include <QString>

namespace talvex
{

// A track file of borehole-deviation probes: text in UTF-8 or Windows-1252 (TexteForages),
// one station a line, "Front;Trou;Profondeur;Inclinaison;Azimut", either decimal separator;
// a first line whose depth is not a number is a header, blank lines are skipped. Every
// station must belong to a hole of `releve`, with a depth from 0 to the hole's effective
// drilled length, an inclination within 0-180 degrees and an azimuth within 0-360 degrees.
// Throws ErreurConversion naming the first faulty line, a refused field quoted through
// CitationEntree: nothing of the file is then used.
Forages LectureForages(const QByteArray &octets, const TReleve &releve, const FormatSettings &f);

// The same from a file.
Forages ChargementForages(const QString &nomFichier, const TReleve &releve,
                          const FormatSettings &f);

// The track file loaded with a survey when it lies beside it: "chantier.rel" gives
// "chantier.forages.csv".
QString NomForagesAssocie(const QString &nomReleve);

} // namespace talvex
