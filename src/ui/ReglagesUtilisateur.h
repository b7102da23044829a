#pragma once

#include <QSettings>

namespace talvex
{

// The user's own settings of the program, which outlive it: recent files, the blast
// parameters last used.
inline QSettings ReglagesUtilisateur()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Talvex"), QStringLiteral("Talvex"));
}

} // namespace talvex
