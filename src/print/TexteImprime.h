/*
 * Holds the font family name shared by the sources that print text.
 */
#pragma once

#include "format/FormatSettings.h"
#include "format/NombreTexte.h"

#include <QString>

namespace talvex
{

inline const QString Arial = QStringLiteral("Arial");

} // namespace talvex
