#pragma once

#include "format/FormatSettings.h"
#include "tir/ChargeTrou.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talvex
{

// One figure of a hole's charge as the window, the page, the spreadsheet file and the
// command line name and write it.
struct ColonneCharge {
    QString titre;      // with its unit
    QString titreCourt; // first line of the page's two-line head
    QString unite;      // its second line
    const char *cleJson;
    int decimales;
    std::optional<double> (*valeur)(const ChargeCalculee &);
    bool plan; // in the window and on the page; the file has every figure
};

// In the order of the command line's JSON fields.
const std::vector<ColonneCharge> &ColonnesCharge();

// The figures the window and the page show.
std::vector<ColonneCharge> ColonnesPlan();

QString LibelleAlerte(AlerteCharge alerte);
QStringList LibellesAlertes(const ChargeCalculee &c);

// A figure with the column's decimals and the settings' separator; empty when there is none.
QString TexteFigure(const ColonneCharge &colonne, const ChargeCalculee &c, const FormatSettings &f);

} // namespace talvex
