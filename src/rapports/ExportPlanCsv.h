#pragma once

#include "format/FormatSettings.h"
#include "tir/PlanChargement.h"

#include <QByteArray>
#include <QString>

namespace talvex
{

// The plan's holes as a spreadsheet file (CsvTableur): a header line, then one line per
// hole with every figure in the settings' decimal separator. A figure the hole does not have
// is an empty field.
QByteArray TexteCsvPlan(const PlanChargement &plan, const FormatSettings &f);

// Writes it to `nomFichier`, replacing the file only once written in full.
// Throws ErreurConversion with the French reason when the file cannot be written.
void ExportPlanCsv(const QString &nomFichier, const PlanChargement &plan, const FormatSettings &f);

} // namespace talvex
