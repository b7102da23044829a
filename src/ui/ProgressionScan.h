#pragma once

#include "session/Dialogs.h"
#include "session/SessionReleve.h"

#include <QWidget>

namespace talvex
{

// While a scan is read in the background: a progress bar that does not hold the window up,
// with "Annuler"; a scan that could not be read is shown in the error box, the fronts a scan
// does not reach told as an announcement.
void RelieProgressionScan(QWidget *fenetre, SessionReleve &session, Dialogs &dialogs);

} // namespace talvex
