/*
 * Writes a loading plan as semicolon-separated text, a heading line and then one line per hole.
 * Entete and Ligne both go through ColonnesCharge between the same outer cells, which keeps titles
 * above their figures. The whole text is built in memory before EcritureAtomique receives it.
 */
#include "tir/ExportPlanCsv.h"

#include "files/EcritureAtomique.h"
#include "format/NombreTexte.h"
#include "tir/ColonnesCharge.h"

#include <QStringList>

namespace talvex
{

namespace
{

// Cells are joined without quoting, so none may contain a semicolon or a line break.
QString LigneCsv(const QStringList &champs)
{
    return champs.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QStringList Entete()
{
    QStringList titres{QStringLiteral("Front"), QStringLiteral("Trou")};
    for (const ColonneCharge &c : ColonnesCharge())
        titres << c.titre;
    return titres << QStringLiteral("Alertes");
}

QStringList Ligne(const LigneCharge &l, const FormatSettings &f)
{
    QStringList champs{IntToStr(l.numeroFront), IntToStr(l.numeroTrou)};
    for (const ColonneCharge &c : ColonnesCharge())
        champs << TexteFigure(c, l.calcul, f);
    // Several alerts share one cell, hence a comma between them rather than the cell separator.
    return champs << LibellesAlertes(l.calcul).join(QStringLiteral(", "));
}

} // namespace

QByteArray TexteCsvPlan(const PlanChargement &plan, const FormatSettings &f)
{
    QString texte = LigneCsv(Entete());
    for (const LigneCharge &l : plan.trous)
        texte += LigneCsv(Ligne(l, f));
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding and read the accents correctly.
    return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
}

void ExportPlanCsv(const QString &nomFichier, const PlanChargement &plan, const FormatSettings &f)
{
    EcritureAtomique(nomFichier, TexteCsvPlan(plan, f));
}

} // namespace talvex
