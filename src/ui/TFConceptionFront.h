#pragma once

#include "geometry/ConceptionFront.h"
#include "session/SessionReleve.h"
#include "ui/AttenteCalcul.h"

#include <QWidget>

#include <set>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace talvex
{

class Dialogs;
class SessionReleve;

// "Conception du front": where to drill each hole of the front chosen in the main window so
// that its charge has at least the planned burden against the face in space, or the burden
// nearest it with at least the admitted minimum, as the criterion chosen. One row per hole, as it
// stands and as proposed, checked when there is a proposal and the user left it so; "Appliquer"
// gives the checked holes their proposals as one step. While shown, the profile view draws the
// checked proposal of the profile shown, dashed. Modeless; it follows the survey, the front and the
// parameters. The design is the document's, made once per change in the background, with its
// progress and "Annuler" when it takes long.
class TFConceptionFront : public QWidget
{
    Q_OBJECT
public:
    TFConceptionFront(SessionReleve &session, Dialogs &dialogs, QWidget *parent);

    QLabel *LabelFront = nullptr;
    QTableWidget *TableConception = nullptr;
    QPushButton *BtnAppliquer = nullptr;

    // The rows shown, in table order.
    const std::vector<ConceptionTrou> &trous() const { return trous_; }

public slots:
    // Designs the front again from the survey, the front and the parameters.
    void MiseAJour();
    void BtnAppliquerClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *creeChamps();
    void montre(const ConceptionDuFront &c);
    void sansConception(AttenteCalcul::SansFigures etat);
    void remplitTable();
    // The checked rows, each with its proposal.
    std::vector<ConceptionTrou> coches() const;
    // The user's tick or untick of the row, kept through designs made again.
    void retiensCoche(int rang);
    void montrePropositions();

    SessionReleve &session_;
    Dialogs &dialogs_;
    std::vector<ConceptionTrou> trous_;
    // Holes (front, hole) the user unticked; the others are ticked when proposed.
    std::set<std::pair<int, int>> decoches_;
    AttenteCalcul *attente_ = nullptr;
};

} // namespace talvex
