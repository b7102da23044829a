#pragma once

#include "rapports/PlanForation.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace talvex
{

// The files the drill plan is exported as.
enum class FormatForation { Iredes, Csv, Dxf };

struct DescriptionFormatForation {
    FormatForation format;
    const char *nom;     // as --to takes it
    QString libelle;     // as the export dialog lists it
    QString filtre;      // for the save dialog
    const char *suffixe; // given to a name typed without one
};

// Every format, in the order the dialog lists them.
const std::vector<DescriptionFormatForation> &FormatsForation();

// The format --to names; none for an unknown name.
std::optional<FormatForation> FormatForationParNom(const QString &nom);

const DescriptionFormatForation &DescriptionDuFormat(FormatForation format);

// The plan's file in that format; `nordEnX` for IREDES only, the date now.
QByteArray TexteForation(const PlanForation &plan, FormatForation format, bool nordEnX = false);

// Writes it to `nomFichier`, replacing the file only once written in full. Throws
// ErreurConversion with the French reason when the file cannot be written.
void ExportForation(const QString &nomFichier, const PlanForation &plan, FormatForation format,
                    bool nordEnX = false);

} // namespace talvex
