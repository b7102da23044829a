#pragma once

#include "format/FormatSettings.h"
#include "geometry/ControleBanquettes.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace talvex
{

// The status of a hole as the user reads it.
QString LibelleEtat(EtatBanquette etat);

// How the hole was taken: "mesuré" on its imported track, "prévu" on its design.
QString LibelleFore(bool mesure);

// A length of the check in metres with two decimals and the settings' separator;
// empty when there is none.
QString TexteMetres(std::optional<double> valeur, const FormatSettings &f);

// The columns of the check, as the window, the pages and the command line show them (the CSV
// file keeps its own keys).
QStringList TitresControle();
// Their units, in the same order ("m" for the lengths, empty for the others): the window
// shows them under the titles, which the file and the command line keep as they are.
QStringList UnitesControle();
QStringList CellulesControle(const LigneControle &ligne, const FormatSettings &f);

// The profiles against the scanned face (median and largest distance, m), which the window
// adds when a scan is associated; empty cells for a hole without one.
QStringList TitresEcartScan();
QStringList CellulesEcartScan(const LigneControle &ligne, const FormatSettings &f);
// The warning for the holes whose profile lies more than EcartScanAlerte from the scan in
// median, one line; empty when none does.
QString AlerteEcartScan(const std::vector<LigneControle> &lignes, const FormatSettings &f);

} // namespace talvex
