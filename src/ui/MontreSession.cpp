#include "ui/AuPremierPlan.h"
#include "ui/TFPrincipale.h"
#include "ui/TFtransfertKorvane.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace talvex
{

namespace
{

// Shows `texte` in a selector, selecting the matching entry if there is one, without
// running its change handler (the handlers answer the user only).
void montreTexte(QComboBox *combo, const QString &texte)
{
    const int index = combo->findText(texte);
    combo->setCurrentIndex(index);
    if (index < 0)
        combo->setEditText(texte);
}

} // namespace

void TFPrincipale::montre(const TextesChamps &champs)
{
    for (const auto &[champ, texte] : champs) {
        QWidget *controle = champsAffiches_.at(champ);
        if (auto *combo = qobject_cast<QComboBox *>(controle))
            montreTexte(combo, texte);
        else if (auto *edit = qobject_cast<QLineEdit *>(controle)) {
            edit->setText(texte);
            edit->setCursorPosition(0); // the start of a long path names it best
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(controle))
            memo->setPlainText(texte);
        else if (auto *label = qobject_cast<QLabel *>(controle)) {
            label->setText(texte);
            // Placed by hand, a label keeps its width: a longer text would be cut.
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        }
    }
}

void TFPrincipale::remplitListe(ChampAffiche selecteur, const QStringList &entrees)
{
    auto *combo = qobject_cast<QComboBox *>(champsAffiches_.at(selecteur));
    combo->clear();
    combo->addItems(entrees);
}

void TFPrincipale::montrePile()
{
    const QUndoStack &pile = session_->document().pile();
    const auto texte = [](const QString &commande, const QString &etape) {
        return etape.isEmpty() ? commande : commande + QLatin1Char(' ') + etape;
    };
    Annuler1->setText(texte(QStringLiteral("&Annuler"), pile.undoText()));
    Annuler1->setEnabled(pile.canUndo());
    Retablir1->setText(texte(QStringLiteral("&Rétablir"), pile.redoText()));
    Retablir1->setEnabled(pile.canRedo());
}

void TFPrincipale::montreTitre()
{
    const SessionReleve &s = *session_;
    const QString nom = s.document().ReleveCharge()
                            ? QFileInfo(s.document().Releve()->NomReleve).fileName()
                            : QString();
    const QString titre = QStringLiteral("Talvex 4.6");
    setWindowTitle((nom.isEmpty() ? titre : titre + QStringLiteral(" — ") + nom) +
                   QStringLiteral("[*]"));
    setWindowModified(s.document().ReleveCharge() && !s.document().ReleveEnregistre());
}

void TFPrincipale::oublieHistorique(QLineEdit *edit)
{
    edit->setText(edit->text());
}

// A field keeps its own undo for what is typed and not yet committed; past that, the
// keys undo and redo the survey's steps. Alt and a letter are the menus' keys: one no menu
// answers types nothing (a line edit would take it as text).
bool TFPrincipale::eventFilter(QObject *objet, QEvent *evenement)
{
    auto *edit = qobject_cast<QLineEdit *>(objet);
    if (edit && evenement->type() == QEvent::KeyPress) {
        const auto *cle = static_cast<QKeyEvent *>(evenement);
        if ((cle->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier &&
            !cle->text().isEmpty() && cle->text().front().isPrint())
            return true;
        const QKeySequence touche(cle->keyCombination());
        if (Annuler1->shortcuts().contains(touche) && !edit->isUndoAvailable()) {
            Annuler1->trigger();
            return true;
        }
        if (Retablir1->shortcuts().contains(touche) && !edit->isRedoAvailable()) {
            Retablir1->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

QString TFPrincipale::hauteurMire() const
{
    return EdtHauteurMire->text();
}

void TFPrincipale::OuvrirReleve(const QString &nomFichier)
{
    session_->OuvrirFichier(nomFichier, *dialogs_, hauteurMire());
}

TFtransfertKorvane &TFPrincipale::fenetreTransfert()
{
    if (!FtransfertKorvane) {
        FtransfertKorvane =
            new TFtransfertKorvane(format_, ProcedureTransfert::SilenceKorvane, this);
        FtransfertKorvane->setObjectName(QStringLiteral("FtransfertKorvane"));
        // The text received is the survey's to keep, not the window's.
        connect(FtransfertKorvane, &TFtransfertKorvane::texteRecu, &session_->document(),
                &DocumentTir::recoitTransfert);
        FtransfertKorvane->setAvertissement(
            [this](const QString &texte) { dialogs_->error(texte); });
    }
    return *FtransfertKorvane;
}

void TFPrincipale::TransfertKorvane1Click()
{
    if (!session_->TransfertKorvane(*dialogs_))
        return;
    AuPremierPlan(&fenetreTransfert());
}

void TFPrincipale::Quitter1Click()
{
    if (!session_->peutQuitter(*dialogs_))
        return;
    quitteSansQuestion_ = true;
    close();
}

} // namespace talvex
