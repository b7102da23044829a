#pragma once

#include "tir/SequenceTir.h"
#include "ui/ChampsCharge.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTableWidget;

namespace talvex
{

class Dialogs;
class SessionReleve;

// "Séquence de tir": the rows, decks and firing sequence of the front chosen in the main
// window as fields, every deck of every hole with its row, place, depths, charge and firing
// time, then the charge per delay with its window, the vibration and the air overpressure it
// gives; "Imprimer la séquence…" prints its page. Modeless; it follows the session's survey, front
// and blast parameters, and while it is shown the top view draws the firing times and order.
class TFSequenceTir : public QWidget
{
    Q_OBJECT
public:
    TFSequenceTir(SessionReleve &session, Dialogs &dialogs, QWidget *parent);

    // The sequence shown: the chosen front's; empty when it cannot be worked out.
    const std::vector<SequenceTir> &sequence() const { return sequence_; }

public slots:
    void MiseAJour();
    // Prints the page "Séquence de tir" of the front shown.
    void BtnImprimerSequenceClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void creeControles();
    QWidget *creeChamps(const char *titre, const std::vector<ChampCharge> &champs);
    // The sequence of the chosen front, or why there is none.
    QString calcule();
    void remplitTable();

    SessionReleve &session_;
    Dialogs &dialogs_;
    int front_ = 0;
    std::vector<SequenceTir> sequence_;
    QLabel *LabelFront = nullptr;
    QLabel *LabelChargeParRetard = nullptr;
    QTableWidget *TableSequence = nullptr;
};

} // namespace talvex
