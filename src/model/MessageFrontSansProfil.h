#pragma once

#include <QString>

namespace talvex
{

// The refusal of a command on a front that no profile of the survey carries; `suite` says
// what the command did not do.
QString MessageFrontSansProfil(int numfront,
                               const QString &suite = QStringLiteral("rien n'est imprimé"));

} // namespace talvex
