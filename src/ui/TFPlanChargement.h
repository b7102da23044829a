#pragma once

#include "tir/ParametresCharge.h"
#include "tir/PlanChargement.h"
#include "ui/AttenteCalcul.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace talvex
{

class Dialogs;
class SessionReleve;
struct ResultatsTir;

// "Plan de chargement": the charge of every hole of the front chosen in the main window and
// the distances its rock may be thrown, rows with an alert in red, the front's totals and
// the ground-vibration estimate below. Modeless; it follows the session's survey, front,
// tracks and blast parameters, whose charging and vibration inputs it shows as fields. The plan
// is the document's, made once per change in the background, with its progress and "Annuler"
// when it takes long.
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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void creeControles();
    QWidget *creeChamps();
    QWidget *creeChampsVibration();
    QString texteVibration() const;
    ParametresCharge parametres() const;
    void montre(const ResultatsTir &r);
    void remplitTable(const QString &erreur);
    bool planARetenir();

    SessionReleve &session_;
    Dialogs &dialogs_;
    int front_ = 0;
    PlanChargement plan_;
    QLabel *LabelFront = nullptr;
    QLabel *LabelTotaux = nullptr;
    QLabel *LabelVibration = nullptr;
    QTableWidget *TablePlan = nullptr;
    AttenteCalcul *attente_ = nullptr;
};

} // namespace talvex
