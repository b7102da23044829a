#pragma once

#include "model/ParametresTir.h"

#include <QDialog>

#include <utility>
#include <vector>

class QLineEdit;

namespace talvex
{

class Dialogs;
class SessionReleve;

// "Géoréférence…": the station's easting, northing and elevation and the bearing of the
// horizontal angle 0, either decimal separator. "OK" applies the four as one undoable step
// "Géoréférence", or refuses a value with its name and range and stays open; a field left
// empty leaves its value unset.
class DialogueGeoreference : public QDialog
{
    Q_OBJECT
public:
    DialogueGeoreference(SessionReleve &session, Dialogs &dialogs, QWidget *parent);

    void accept() override;

private:
    SessionReleve &session_;
    Dialogs &dialogs_;
    std::vector<std::pair<std::optional<double> ParametresTir::*, QLineEdit *>> champs_;
};

// Opens the dialog over `parent`, which it stays modal to; it is deleted once closed.
void OuvreDialogueGeoreference(QWidget *parent, SessionReleve &session, Dialogs &dialogs);

} // namespace talvex
