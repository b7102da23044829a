#pragma once

#include "format/FormatSettings.h"
#include "format/NombreTexte.h"

#include <QString>

namespace talvex
{

// The two number formats of the printed pages: one decimal, 3 or 4 significant digits.
inline QString F3(double valeur, const FormatSettings &f)
{
    return FloatToStrF(valeur, 3, 1, f);
}
inline QString F4(double valeur, const FormatSettings &f)
{
    return FloatToStrF(valeur, 4, 1, f);
}

inline const QString Arial = QStringLiteral("Arial");

} // namespace talvex
