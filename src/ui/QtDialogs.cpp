#include "ui/QtDialogs.h"

#include "ui/PremierAffichage.h"
#include "ui/TitreApplication.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

namespace talvex
{

namespace
{

std::optional<QString> choisi(const QString &nom)
{
    if (nom.isEmpty())
        return std::nullopt;
    return nom;
}

// "Relevés Talvex (*.rel);;..." gives "rel": what a name typed without suffix receives.
QString suffixeParDefaut(const QString &filtres)
{
    static const QRegularExpression premierMotif(QStringLiteral("^[^(]*\\(\\*\\.(\\w+)"));
    return premierMotif.match(filtres).captured(1);
}

} // namespace

void QtDialogs::message(const QString &texte)
{
    QMessageBox boite(QMessageBox::NoIcon, TitreApplication(), texte, QMessageBox::Ok, parent_);
    boite.exec();
}

void QtDialogs::annonce(const QString &texte)
{
    // Window-modal but not waited for: the window draws and works while the box is up.
    const auto montre = [parent = parent_, texte] {
        auto *boite = new QMessageBox(QMessageBox::NoIcon, TitreApplication(), texte,
                                      QMessageBox::Ok, parent);
        boite->setAttribute(Qt::WA_DeleteOnClose);
        boite->open();
    };
    // Told while the window is shown but not yet on screen (a survey named on the command
    // line), the box follows the window's first frame and what waits for that frame: making,
    // laying out and showing it would hold that frame back by a few milliseconds.
    QWidget *fenetre = parent_ ? parent_->window() : nullptr;
    const QWindow *surface = fenetre ? fenetre->windowHandle() : nullptr;
    if (surface && fenetre->isVisible() && !surface->isExposed())
        ApresPremierAffichage(*fenetre,
                              [fenetre, montre] { QTimer::singleShot(0, fenetre, montre); });
    else
        montre();
}

bool QtDialogs::confirmation(const QString &texte)
{
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Confirmer"), texte,
                      QMessageBox::NoButton, parent_);
    QPushButton *oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton *non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    boite.setDefaultButton(oui);
    boite.setEscapeButton(non);
    boite.exec();
    return boite.clickedButton() == oui;
}

Reponse QtDialogs::question(const QString &texte)
{
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Confirmer"), texte,
                      QMessageBox::NoButton, parent_);
    QPushButton *oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton *non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    QPushButton *annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(oui);
    boite.setEscapeButton(annuler);
    boite.exec();
    if (boite.clickedButton() == oui)
        return Reponse::Oui;
    return boite.clickedButton() == non ? Reponse::Non : Reponse::Annuler;
}

void QtDialogs::error(const QString &texte)
{
    QMessageBox boite(QMessageBox::Critical, TitreApplication(), texte, QMessageBox::Ok, parent_);
    boite.exec();
}

std::optional<QString> QtDialogs::openFile()
{
    return choisi(QFileDialog::getOpenFileName(parent_, QString(), QString(), FiltreOuverture));
}

std::optional<QString> QtDialogs::openFileTypes(const QString &filtres)
{
    return choisi(QFileDialog::getOpenFileName(parent_, QString(), QString(), filtres));
}

std::optional<QString> QtDialogs::saveFile()
{
    return saveFileTypes(FiltreReleves);
}

std::optional<QString> QtDialogs::saveFileTypes(const QString &filtres)
{
    // A name typed without suffix takes the first kind's; Qt's own dialog asks before
    // replacing the file that name then designates (a desktop's native one would have asked
    // about the name as typed, and replaced the suffixed file silently).
    QFileDialog dialogue(parent_, QString(), QString(), filtres);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(suffixeParDefaut(filtres));
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return choisi(dialogue.selectedFiles().value(0));
}

bool QtDialogs::printSetup(QPrinter &printer)
{
    QPrintDialog dialogue(&printer, parent_);
    return dialogue.exec() == QDialog::Accepted;
}

void QtDialogs::printPreview(QPrintPreviewDialog &apercu)
{
    apercu.exec();
}

void QtDialogs::about(const QString &texte)
{
    QMessageBox::about(parent_, QStringLiteral("À propos de Talvex"), texte);
}

} // namespace talvex
