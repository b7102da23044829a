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

// The columns of the check, as the window, the CSV file and the command line show them.
QStringList TitresControle();
// Their units, in the same order ("m" for the lengths, empty for the others): the window
// shows them under the titles, which the file and the command line keep as they are.
QStringList UnitesControle();
QStringList CellulesControle(const LigneControle &ligne, const FormatSettings &f);

} // namespace talvex
