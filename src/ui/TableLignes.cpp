#include "ui/TableLignes.h"

#include <QHeaderView>
#include <QTableWidget>

namespace talvex
{

QTableWidget *CreeTableLignes(QWidget *parent, const char *nom, const QStringList &titres)
{
    auto *table = new QTableWidget(0, static_cast<int>(titres.size()), parent);
    table->setObjectName(QString::fromLatin1(nom));
    table->setHorizontalHeaderLabels(titres);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

void RemplitLigne(QTableWidget *table, int rang, const QStringList &cellules, const QColor &couleur)
{
    for (int colonne = 0; colonne < cellules.size(); ++colonne) {
        auto *item = new QTableWidgetItem(cellules[colonne]);
        item->setForeground(couleur);
        if (colonne + 1 < cellules.size())
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(rang, colonne, item);
    }
}

} // namespace talvex
