#include "ui/ProgressionScan.h"

#include <QProgressDialog>

namespace talvex
{

void RelieProgressionScan(QWidget *fenetre, SessionReleve &session, Dialogs &dialogs)
{
    auto *barre = new QProgressDialog(QStringLiteral("Lecture du scan de la face…"),
                                      QStringLiteral("Annuler"), 0, 1000, fenetre);
    barre->setObjectName(QStringLiteral("ProgressionScan"));
    barre->setWindowTitle(QStringLiteral("Scan de la face"));
    barre->setWindowModality(Qt::NonModal);
    barre->setAutoReset(false);
    barre->setAutoClose(false);
    // A small scan is read before the bar would be worth showing.
    barre->setMinimumDuration(300);
    barre->reset();
    QObject::connect(&session, &SessionReleve::lectureScan, barre, [barre](bool enCours) {
        if (enCours) {
            barre->setValue(0);
        } else {
            barre->reset();
            barre->hide();
        }
    });
    QObject::connect(&session, &SessionReleve::progressionScan, barre, &QProgressDialog::setValue);
    QObject::connect(barre, &QProgressDialog::canceled, &session,
                     &SessionReleve::AnnulerLectureScan);
    QObject::connect(&session, &SessionReleve::echecScan, barre,
                     [&dialogs](const QString &message) { dialogs.error(message); });
    QObject::connect(&session, &SessionReleve::avisScan, barre,
                     [&dialogs](const QString &message) { dialogs.annonce(message); });
}

} // namespace talvex
