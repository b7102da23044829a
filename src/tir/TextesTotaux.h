#pragma once

#include "format/FormatSettings.h"
#include "tir/PlanChargement.h"

#include <QString>
#include <QStringList>

namespace talvex
{

// "Charge totale : … kg", "Volume total : … m³", "Consommation : … kg/m³", as the window,
// the page and the command line write a front's totals.
QStringList TextesTotaux(const TotauxFront &t, const FormatSettings &f);

// "Distance de sécurité : … m", or why there is none.
QString TexteDistanceSecurite(const TotauxFront &t, const FormatSettings &f);

} // namespace talvex
