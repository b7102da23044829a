#pragma once

#include "model/ParametresTir.h"

#include <QComboBox>
#include <QStringList>

namespace talvex
{

class Dialogs;
class SessionReleve;

// A selector bound to one choice parameter of the session: one entry per choice, in the
// order of the values it holds, showing the choice in force (the default when unset). A
// choice other than the one in force is one step named after the parameter.
class ChoixParametre : public QComboBox
{
    Q_OBJECT
public:
    ChoixParametre(const char *nom, std::optional<double> ParametresTir::*valeur,
                   const QStringList &textes, SessionReleve &session, Dialogs &dialogs,
                   QWidget *parent);

private:
    void montre();
    void choisit(int index);

    std::optional<double> ParametresTir::*valeur_;
    SessionReleve &session_;
    Dialogs &dialogs_;
};

} // namespace talvex
