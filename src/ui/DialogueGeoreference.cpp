/*
 * Edits the four optional georeference values of the survey's parameters in text fields. A table
 * of member pointers drives both directions: the constructor makes one field per row and keeps the
 * pairs in champs_, and accept() reads them back through the same pointers. Nothing reaches the
 * document until each field has been read.
 */
#include "ui/DialogueGeoreference.h"

#include "model/SaisieParametre.h"
#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvex
{

namespace
{

using P = ParametresTir;

// The row order is both the order on screen and the order in which accept() reads the fields.
const std::pair<std::optional<double> P::*, const char *> Champs[] = {
    {&P::est, "EdtEst"},
    {&P::nord, "EdtNord"},
    {&P::altitude, "EdtAltitude"},
    {&P::gisement, "EdtGisement"},
};

} // namespace

DialogueGeoreference::DialogueGeoreference(SessionReleve &session, Dialogs &dialogs,
                                           QWidget *parent)
    : QDialog(parent), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("DlgGeoreference"));
    setWindowTitle(QStringLiteral("Géoréférence"));
    auto *grille = new QFormLayout;
    const ParametresTir &p = session_.document().parametres();
    for (const auto &[valeur, nom] : Champs) {
        auto *champ = new QLineEdit(this);
        champ->setObjectName(QString::fromLatin1(nom));
        if (const std::optional<double> v = p.*valeur)
            champ->setText(TexteParametre(*v, session_.document().format()));
        grille->addRow(DescriptionDe(valeur).libelleAvecUnite(), champ);
        champs_.emplace_back(valeur, champ);
    }
    auto *note = new QLabel(
        QStringLiteral("Le gisement est la direction de l'angle horizontal 0, en degrés depuis "
                       "le nord du quadrillage, dans le sens des aiguilles d'une montre.\nSans "
                       "aucune valeur, les exports restent dans le repère du relevé."),
        this);
    note->setWordWrap(true);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    // accept() is virtual, so this reaches the override below and not QDialog's.
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(grille);
    colonne->addWidget(note);
    colonne->addWidget(boutons);
}

void DialogueGeoreference::accept()
{
    // A copy of the current parameters: those without a field here go back unchanged, and a
    // refused field leaves the document as it was. If the first three read and the fourth is
    // refused, the three changes are lost with the copy.
    ParametresTir p = session_.document().parametres();
    const bool lus = ExecuteCommande(dialogs_, [&] {
        for (const auto &[valeur, champ] : champs_) {
            const DescriptionParametre &d = DescriptionDe(valeur);
            p.*valeur = LectureParametre(d, champ->text(), session_.document().format(),
                                         d.libelleAvecUnite());
        }
    });
    // QDialog::accept() is not reached, so the window stays open with the typed texts.
    if (!lus)
        return;
    session_.document().modifieParametres(QStringLiteral("Géoréférence"), p);
    QDialog::accept();
}

void OuvreDialogueGeoreference(QWidget *parent, SessionReleve &session, Dialogs &dialogs)
{
    auto *dialogue = new DialogueGeoreference(session, dialogs, parent);
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once; the dialog keeps references to the session and the dialogs, which must
    // outlive it.
    dialogue->open();
}

} // namespace talvex
