#pragma once

#include "session/Dialogs.h"
#include "views/ChampAffiche.h"

#include <QHash>
#include <QScrollArea>
#include <functional>
#include <map>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace talvex
{

class PaintBoxRetenue;
class SessionReleve;

// The main window's controls: the survey's header and the hole's fields on the left, the
// hole's selectors and measures above the drawing, the paint box. It shows what the session's
// presentation gives each field, commits what the user types, and forwards the buttons. The
// controls carry their names as object names, which is how tests find them.
class PanneauPrincipal : public QScrollArea
{
    Q_OBJECT
public:
    explicit PanneauPrincipal(QWidget *parent = nullptr);
    ~PanneauPrincipal() override;

    PaintBoxRetenue &paintBox() { return *PaintBoxDonnees; }
    // Binds the controls to the session.
    void relie(SessionReleve &session, Dialogs &dialogs);
    // The field being typed into, committed before a command acts on what the fields show (a
    // menu, a shortcut or a click on the drawing leaves the focus where it is).
    void valideChampEnCours();
    // The target-height field, read when instrument text is converted.
    QString hauteurMire() const;

signals:
    void imprimer();
    void imprimeTableau();
    void imprimeProfils();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // Layout (PanneauPrincipal.cpp).
    void creeControlesGauche();
    void creeControlesHaut();
    void ordreTabulation();

    // Binding (ChampsPanneau.cpp).
    void relieChampsAffiches();
    void relieCommandes();
    void relieChamps();
    // Commits a field as Enter does.
    void valideChamp(QLineEdit *edit);
    void montre(const TextesChamps &champs);
    void montreModifiables();
    void remplitListe(ChampAffiche selecteur, const QStringList &entrees);
    // The field's own undo history ends where its text was committed, so Ctrl+Z then
    // reaches the survey's.
    static void oublieHistorique(QLineEdit *edit);

    SessionReleve *session_ = nullptr;
    Dialogs *dialogs_ = nullptr;
    // The control that shows each value of the session.
    std::map<ChampAffiche, QWidget *> champsAffiches_;
    // What committing each editable field does.
    QHash<QLineEdit *, std::function<void()>> validations_;
    bool valideEnCours_ = false;

    QFrame *Panel2 = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *Panel3 = nullptr;
    PaintBoxRetenue *PaintBoxDonnees = nullptr;

    QLineEdit *EdtPlandeTir = nullptr;
    QLineEdit *EdtDate = nullptr;
    QLineEdit *EdtChantier = nullptr;
    QLineEdit *EdtEmplacement = nullptr;
    QLineEdit *EdtOrientation = nullptr;
    QLineEdit *EdtPalier = nullptr;
    QLineEdit *EdtBanquettePrevue = nullptr;
    QLineEdit *EdtHauteurMire = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *LabelLegende = nullptr;
    QPlainTextEdit *MemoProfil = nullptr;
    QPushButton *BtnAlignementPied = nullptr;
    QPushButton *BtnImprimeTouslesProfils = nullptr;

    QComboBox *CBoxFront = nullptr;
    QComboBox *CBoxProfil = nullptr;
    QLineEdit *EdtRecul = nullptr;
    QLineEdit *EdtInclinaison = nullptr;
    QLineEdit *Edtsurforation = nullptr;
    QLineEdit *EdtLongueurForation = nullptr;
    QPushButton *Btnimprimer = nullptr;
    QPushButton *BtnImprimeTableau = nullptr;
    QLineEdit *EdtHfront = nullptr;
    QLineEdit *EdtEspacement = nullptr;
    QLineEdit *EdtSection = nullptr;
    QLineEdit *EdtBanquette = nullptr;
    QLineEdit *EdtVolume = nullptr;
};

} // namespace talvex
