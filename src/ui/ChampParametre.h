#pragma once

#include "model/ParametresTir.h"

#include <QLineEdit>

namespace talvex
{

class Dialogs;
class SessionReleve;

// A field bound to one blast parameter of the session: it shows the value in force (empty
// when unset, the default then being used), and what is typed is committed on Enter or when
// the field is left, as one step named after the parameter, or refused with its message and
// the field given back the value held. A text left as shown is no edit.
class ChampParametre : public QLineEdit
{
    Q_OBJECT
public:
    // A field `requis` refuses to be left empty: its parameter has no default.
    ChampParametre(const char *nom, std::optional<double> ParametresTir::*valeur,
                   SessionReleve &session, Dialogs &dialogs, QWidget *parent, bool requis = false);

private:
    void montre();
    void valide();

    std::optional<double> ParametresTir::*valeur_;
    bool requis_;
    SessionReleve &session_;
    Dialogs &dialogs_;
    QString texteMontre_;
};

} // namespace talvex
