#pragma once

#include "geometry/ControleBanquettes.h"
#include "ui/AttenteCalcul.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace talvex
{

class Dialogs;
struct ResultatsTir;
class SessionReleve;

// "Contrôle des banquettes": the minimum burden of every hole of the front chosen in the
// main window, with the holes below a threshold in red. Modeless; it follows the session's
// survey and front as they change. The check is the document's, made once per change in the
// background, with its progress and "Annuler" when it takes long.
class TFControleBanquettes : public QWidget
{
    Q_OBJECT
public:
    TFControleBanquettes(SessionReleve &session, Dialogs &dialogs, QWidget *parent);

    QLabel *LabelFront = nullptr;
    QLineEdit *EdtSeuil = nullptr;
    QLineEdit *EdtBourrage = nullptr;
    QPushButton *BtnExporterCsv = nullptr;
    QTableWidget *TableControle = nullptr;

    // The rows shown, in table order.
    const std::vector<LigneControle> &lignes() const { return lignes_; }

public slots:
    // Reads the results of the front chosen again and rebuilds the table, while shown.
    void MiseAJour();
    void BtnExporterCsvClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void creeControles();
    void remplitTable(const ResultatsTir &r);
    void sansControle(AttenteCalcul::SansFigures etat);
    void ligneDoubleClic(int rang);

    SessionReleve &session_;
    Dialogs &dialogs_;
    std::vector<LigneControle> lignes_;
    AttenteCalcul *attente_ = nullptr;
};

} // namespace talvex
