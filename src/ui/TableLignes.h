#pragma once

#include <QColor>
#include <QSize>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace talvex
{

// A read-only table of one row per hole, whole rows selected, columns fitting their texts.
QTableWidget *CreeTableLignes(QWidget *parent, const char *nom, const QStringList &titres);

// A table being filled with `lignes` rows: its columns and rows fit their texts once, when it
// is filled, rather than at every cell set (each fit measures every cell: on a large front,
// seconds).
class RemplissageTable
{
public:
    RemplissageTable(QTableWidget *table, int lignes);
    ~RemplissageTable();
    RemplissageTable(const RemplissageTable &) = delete;
    RemplissageTable &operator=(const RemplissageTable &) = delete;

private:
    QTableWidget *table_;
};

// Row `rang` in `couleur`: the figures on the right, the last column, read as text, on the left.
void RemplitLigne(QTableWidget *table, int rang, const QStringList &cellules,
                  const QColor &couleur);

// A column's head with its unit on a second line, so that a table of many figures fits the
// screen: ("Banquette minimale", "m") gives "Banquette minimale\n(m)"; no unit, one line.
QString TitreAvecUnite(const QString &titre, const QString &unite);
// The same from a title that ends with its unit: "Charge (kg)" gives "Charge\n(kg)".
QString TitreSurDeuxLignes(const QString &titreAvecUnite);

// Grows `fenetre`, never past `disponible` (the frame's size) nor below its size, until
// `table` shows all its columns and rows; past `disponible`, the table scrolls.
void AgranditPourTable(QWidget *fenetre, QTableWidget *table, QSize disponible);
// Within the space its screen leaves to windows.
void AgranditPourTable(QWidget *fenetre, QTableWidget *table);

} // namespace talvex
