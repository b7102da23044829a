#pragma once

#include <QColor>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace talvex
{

// A read-only table of one row per hole, whole rows selected, columns fitting their texts.
QTableWidget *CreeTableLignes(QWidget *parent, const char *nom, const QStringList &titres);

// Row `rang` in `couleur`: the figures on the right, the last column, read as text, on the left.
void RemplitLigne(QTableWidget *table, int rang, const QStringList &cellules,
                  const QColor &couleur);

} // namespace talvex
