/*
 * Joins the fields exactly as given, without quoting, and encodes the whole text once at the end.
 */
#include "rapports/ConventionsCsv.h"

#include <QString>

namespace talvex
{

QByteArray TexteCsv(const std::vector<QStringList> &lignes, const ConventionsCsv &c)
{
    QString texte;
    for (const QStringList &champs : lignes)
        texte += champs.join(c.separateur) + QStringLiteral("\r\n");
    return (c.marqueOrdre ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + texte.toUtf8();
}

} // namespace talvex
