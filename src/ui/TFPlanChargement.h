#pragma once

#include "tir/ParametresCharge.h"
#include "tir/PlanChargement.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace talvex
{

class Dialogs;
class SessionReleve;

// "Plan de chargement": the charge of every hole of the front chosen in the main window and
// the distances its rock may be thrown, rows with an alert in red, the front's totals below.
// Modeless; it follows the session's survey, front and tracks. The inputs are committed with
// Enter and remembered from one run to the next.
class TFPlanChargement : public QWidget
{
    Q_OBJECT
public:
    TFPlanChargement(SessionReleve &session, Dialogs &dialogs, QWidget *parent);

    // The plan shown: the chosen front's holes and its totals.
    const PlanChargement &plan() const { return plan_; }

public slots:
    void MiseAJour();
    void BtnExporterCsvClick();
    void BtnImprimerPlanClick();

private:
    void creeControles();
    QWidget *creeChamps();
    // Reads every field; on an error the inputs in force stay and the box says why.
    void valideChamps();
    QStringList textesChamps() const;
    void remplitTable();
    bool planARetenir();

    SessionReleve &session_;
    Dialogs &dialogs_;
    ParametresCharge parametres_;
    int front_ = 0;
    PlanChargement plan_;
    std::vector<QLineEdit *> champs_;
    QLabel *LabelFront = nullptr;
    QLabel *LabelTotaux = nullptr;
    QTableWidget *TablePlan = nullptr;
};

} // namespace talvex
