/*
 * Sets up read-only tables, fills them and enlarges the window around them. A table starts with no
 * rows; constructing a RemplissageTable gives it its rows, RemplitLigne then writes each one, and
 * the column and row fit waits for that object's destruction. AgranditPourTable reads the fitted
 * sizes, so it belongs after the filling has ended.
 */
#include "ui/TableLignes.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace talvex
{

namespace
{

void AjusteAuContenu(QTableWidget *table, QHeaderView::ResizeMode mode)
{
    table->horizontalHeader()->setSectionResizeMode(mode);
    table->verticalHeader()->setSectionResizeMode(mode);
}

} // namespace

QTableWidget *CreeTableLignes(QWidget *parent, const char *nom, const QStringList &titres)
{
    auto *table = new QTableWidget(0, static_cast<int>(titres.size()), parent);
    table->setObjectName(QString::fromLatin1(nom));
    table->setHorizontalHeaderLabels(titres);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    AjusteAuContenu(table, QHeaderView::ResizeToContents);
    return table;
}

RemplissageTable::RemplissageTable(QTableWidget *table, int lignes) : table_(table)
{
    // Fixed comes before setRowCount, so neither the new rows nor the cells set later trigger a
    // measurement.
    AjusteAuContenu(table_, QHeaderView::Fixed);
    table_->setRowCount(lignes);
}

RemplissageTable::~RemplissageTable()
{
    // Going back to ResizeToContents makes the single fit, so the table must outlive this object.
    AjusteAuContenu(table_, QHeaderView::ResizeToContents);
}

void RemplitLigne(QTableWidget *table, int rang, const QStringList &cellules, const QColor &couleur)
{
    for (int colonne = 0; colonne < cellules.size(); ++colonne) {
        auto *item = new QTableWidgetItem(cellules[colonne]);
        item->setForeground(couleur);
        if (colonne + 1 < cellules.size())
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces; `rang` must be
        // below the row count, as setItem adds no row.
        table->setItem(rang, colonne, item);
    }
}

QString TitreAvecUnite(const QString &titre, const QString &unite)
{
    return unite.isEmpty() ? titre : titre + QStringLiteral("\n(") + unite + QLatin1Char(')');
}

QString TitreSurDeuxLignes(const QString &titreAvecUnite)
{
    // The last " (" counts: "Trou (a) (m)" gives "Trou (a)\n(m)".
    const qsizetype parenthese = titreAvecUnite.lastIndexOf(QStringLiteral(" ("));
    if (parenthese < 0 || !titreAvecUnite.endsWith(QLatin1Char(')')))
        return titreAvecUnite;
    return titreAvecUnite.left(parenthese) + QLatin1Char('\n') + titreAvecUnite.mid(parenthese + 1);
}

void AgranditPourTable(QWidget *fenetre, QTableWidget *table, QSize disponible)
{
    // Applies any pending layout first, since the growth is computed from the table's current
    // size.
    if (QLayout *disposition = fenetre->layout())
        disposition->activate();
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    const int cadre = 2 * table->frameWidth();
    QSize voulue(table->horizontalHeader()->length() + cadre,
                 table->horizontalHeader()->sizeHint().height() +
                     table->verticalHeader()->length() + cadre);
    const QSize decor = fenetre->frameGeometry().size() - fenetre->size();
    const QSize place = disponible - decor;
    // Only shortfalls count: a 300x200 table wanting 400x150 widens the window by 100 and leaves
    // its height.
    QSize taille = fenetre->size() + (voulue - table->size()).expandedTo(QSize(0, 0));
    // Rows past the screen scroll: their bar takes its width beside the columns.
    if (taille.height() > place.height())
        taille.rwidth() += table->verticalScrollBar()->sizeHint().width();
    // The current size is applied last, so a window already larger than `place` is not shrunk.
    fenetre->resize(taille.boundedTo(place).expandedTo(fenetre->size()));
}

// A window shown stays whole on its screen as it grows.
void AgranditPourTable(QWidget *fenetre, QTableWidget *table)
{
    const QRect ecran = fenetre->screen()->availableGeometry();
    AgranditPourTable(fenetre, table, ecran.size());
    if (!fenetre->isVisible())
        return;
    QRect cadre = fenetre->frameGeometry();
    cadre.moveRight(std::min(cadre.right(), ecran.right()));
    cadre.moveBottom(std::min(cadre.bottom(), ecran.bottom()));
    // Left and top come last, so a frame larger than the screen keeps its top-left corner visible.
    cadre.moveLeft(std::max(cadre.left(), ecran.left()));
    cadre.moveTop(std::max(cadre.top(), ecran.top()));
    fenetre->move(cadre.topLeft());
}

} // namespace talvex
