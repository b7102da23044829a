#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QString>

namespace talvex
{

// A hole without drilled length is shown with its default one, and marked wherever that
// length is written: after the number on drawings and pages, by an asterisk and a note in
// the lists of sections. A survey whose holes all have lengths shows no mark at all.
inline const QString MarqueLongueurParDefaut = QStringLiteral(" (défaut)");
inline const QString RenvoiLongueurParDefaut = QStringLiteral("*");
inline const QString NoteLongueurParDefaut = QStringLiteral("* longueur forée par défaut");

// The effective drilled length with `precision` significant digits and one decimal, marked
// when it is the default.
QString TexteLongueurForee(const TProfil &profil, int precision, const FormatSettings &f);

} // namespace talvex
