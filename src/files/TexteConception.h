#pragma once

#include "format/FormatSettings.h"
#include "geometry/ConceptionFront.h"

#include <QString>
#include <QStringList>

namespace talvex
{

// Why a hole gets no proposal, as the user reads it; empty when it has one.
QString TexteRaison(RaisonSansProposition raison);

// The columns of the front design, as the window and the command line show them: the hole
// as it stands, then as proposed, then the reason. Lengths have `decimales` decimals: the
// command line's centimetres, the window's one decimal as its fields.
QStringList TitresConception();
QStringList CellulesConception(const ConceptionTrou &trou, const FormatSettings &f,
                               int decimales = 2);

} // namespace talvex
