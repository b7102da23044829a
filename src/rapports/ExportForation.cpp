/*
 * Turns a drill plan into the bytes of one of three file formats and writes them. One static table
 * describes the formats, and the lookups by name and by enum value both search it. The text
 * function picks the writer for the format, and the file function passes its result to the atomic
 * write.
 */
#include "rapports/ExportForation.h"

#include "files/EcritureAtomique.h"
#include "rapports/CsvNavigation.h"
#include "rapports/DessinDxf.h"
#include "rapports/PlanIredes.h"

#include <algorithm>

namespace talvex
{

const std::vector<DescriptionFormatForation> &FormatsForation()
{
    static const std::vector<DescriptionFormatForation> formats = {
        {FormatForation::Iredes, "iredes", QStringLiteral("Plan de foration IREDES (XML)"),
         QStringLiteral("Plans de foration IREDES (*.xml);;Tous les fichiers (*)"), "xml"},
        {FormatForation::Csv, "csv", QStringLiteral("CSV de navigation de foreuse"),
         QStringLiteral("Fichiers CSV (*.csv);;Tous les fichiers (*)"), "csv"},
        {FormatForation::Dxf, "dxf", QStringLiteral("Dessin DXF (AutoCAD R12)"),
         QStringLiteral("Dessins DXF (*.dxf);;Tous les fichiers (*)"), "dxf"},
    };
    return formats;
}

std::optional<FormatForation> FormatForationParNom(const QString &nom)
{
    // The match is exact, case included: "dxf" finds a format, "DXF" finds none.
    for (const DescriptionFormatForation &d : FormatsForation())
        if (nom == QLatin1String(d.nom))
            return d.format;
    return std::nullopt;
}

const DescriptionFormatForation &DescriptionDuFormat(FormatForation format)
{
    const auto &formats = FormatsForation();
    // Each FormatForation value needs its row in the table, because the search result is
    // dereferenced directly.
    return *std::find_if(
        formats.begin(), formats.end(),
        [format](const DescriptionFormatForation &d) { return d.format == format; });
}

QByteArray TexteForation(const PlanForation &plan, FormatForation format, bool nordEnX)
{
    switch (format) {
    case FormatForation::Iredes:
        // The clock is read once here, so the file's creation and close dates are equal.
        return TexteIredes(plan, {QDateTime::currentDateTime(), nordEnX});
    case FormatForation::Csv:
        return TexteCsvNavigation(plan);
    case FormatForation::Dxf:
        // The DXF return stands after the switch, so the function ends in a return whatever the
        // value.
        break;
    }
    return TexteDxf(plan);
}

void ExportForation(const QString &nomFichier, const PlanForation &plan, FormatForation format,
                    bool nordEnX)
{
    EcritureAtomique(nomFichier, TexteForation(plan, format, nordEnX));
}

} // namespace talvex
