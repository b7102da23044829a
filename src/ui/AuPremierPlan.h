#pragma once

#include <QWidget>

namespace talvex
{

// A window the program keeps, shown and brought before the others.
inline void AuPremierPlan(QWidget *fenetre)
{
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

} // namespace talvex
