#include "ui/QtDialogs.h"

#include "ui/TitreApplication.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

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

} // namespace

void QtDialogs::message(const QString &texte)
{
    QMessageBox boite(QMessageBox::NoIcon, TitreApplication(), texte, QMessageBox::Ok, parent_);
    boite.exec();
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
    return choisi(QFileDialog::getOpenFileName(parent_));
}

std::optional<QString> QtDialogs::saveFile()
{
    return saveFileTypes(FiltreReleves);
}

std::optional<QString> QtDialogs::saveFileTypes(const QString &filtres)
{
    // No default suffix: the name is used as typed. The dialog asks before replacing.
    return choisi(QFileDialog::getSaveFileName(parent_, QString(), QString(), filtres));
}

bool QtDialogs::printSetup(QPrinter &printer)
{
    QPrintDialog dialogue(&printer, parent_);
    return dialogue.exec() == QDialog::Accepted;
}

} // namespace talvex
