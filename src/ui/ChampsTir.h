#pragma once

#include <QGroupBox>

class QLineEdit;

namespace talvex
{

class Dialogs;
class SessionReleve;

// "Tir": when the blast is fired, by whom, with what explosive product, as the report names
// them. Each field shows what the blast holds and commits on Enter or when left, as one step
// named after it; a text refused gives way to the one held.
class ChampsTir : public QGroupBox
{
    Q_OBJECT
public:
    ChampsTir(SessionReleve &session, Dialogs &dialogs, QWidget *parent);

private:
    void montre();
    QLineEdit *champ(const char *nom, const QString &libelle);
    void valide(QLineEdit *edit, const QString &nom);
    // The date and time as typed ("03/01/2027 14:30"), in the short date format.
    QString formatDate() const;

    SessionReleve &session_;
    Dialogs &dialogs_;
    QLineEdit *EdtDateTir = nullptr;
    QLineEdit *EdtBoutefeu = nullptr;
    QLineEdit *EdtProduit = nullptr;
};

} // namespace talvex
