/*
 * Lays out rows in two passes, first measuring each column's widest cell, then padding and
 * joining.
 */
#include "TableAlignee.h"

#include <algorithm>

namespace talvex
{

QString TableAlignee(const std::vector<QStringList> &lignes)
{
    // The first row fixes the number of columns: there must be one, and no later row may be
    // longer.
    std::vector<qsizetype> largeurs(static_cast<size_t>(lignes.front().size()), 0);
    for (const QStringList &l : lignes)
        for (qsizetype c = 0; c < l.size(); ++c)
            largeurs[static_cast<size_t>(c)] =
                std::max(largeurs[static_cast<size_t>(c)], l[c].size());
    QString texte;
    for (const QStringList &l : lignes) {
        QStringList cellules;
        for (qsizetype c = 0; c < l.size(); ++c) {
            const auto largeur = largeurs[static_cast<size_t>(c)];
            // The last cell gets no padding, so lines carry no added trailing blanks.
            cellules << (c + 1 == l.size() ? l[c] : l[c].rightJustified(largeur));
        }
        texte += cellules.join(QStringLiteral("  ")) + QLatin1Char('\n');
    }
    return texte;
}

} // namespace talvex
