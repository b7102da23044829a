/*
 * Writes the loading plan as a spreadsheet table whose middle columns come from ColonnesCharge,
 * read by the headings and the rows alike, so a column added there appears in both.
 */
#include "rapports/ExportPlanCsv.h"

#include "files/EcritureAtomique.h"
#include "format/NombreTexte.h"
#include "rapports/ConventionsCsv.h"
#include "tir/ColonnesCharge.h"

#include <QStringList>

namespace talvex
{

namespace
{

QStringList Entete()
{
    QStringList titres{QStringLiteral("Front"), QStringLiteral("Trou")};
    for (const ColonneCharge &c : ColonnesCharge())
        titres << c.titre;
    return titres << QStringLiteral("Alertes");
}

QStringList Ligne(const LigneCharge &l, const FormatSettings &f)
{
    QStringList champs{IntToStr(l.numeroFront), l.nom()};
    for (const ColonneCharge &c : ColonnesCharge())
        champs << TexteFigure(c, l.calcul, f);
    // The alerts share one field, joined by commas because the semicolon is what separates fields
    // in CsvTableur.
    return champs << LibellesAlertes(l.calcul).join(QStringLiteral(", "));
}

} // namespace

QByteArray TexteCsvPlan(const PlanChargement &plan, const FormatSettings &f)
{
    std::vector<QStringList> table{Entete()};
    for (const LigneCharge &l : plan.trous)
        table.push_back(Ligne(l, f));
    return TexteCsv(table, CsvTableur);
}

void ExportPlanCsv(const QString &nomFichier, const PlanChargement &plan, const FormatSettings &f)
{
    EcritureAtomique(nomFichier, TexteCsvPlan(plan, f));
}

} // namespace talvex
