/*
 * Shows the reading of a face scan in a progress dialog driven by the session's signals, sends its
 * cancellation back to the session, and passes the scan's errors and notices to the dialogs. Call
 * it once per window: a second call would add another bar and repeat each message.
 */
#include "ui/ProgressionScan.h"

#include <QProgressDialog>

namespace talvex
{

void RelieProgressionScan(QWidget *fenetre, SessionReleve &session, Dialogs &dialogs)
{
    const QString lecture = QStringLiteral("Lecture du scan de la face…");
    // The session's progress goes unscaled to setValue, so it counts from 0 to 1000. The window
    // owns the bar.
    auto *barre = new QProgressDialog(lecture, QStringLiteral("Annuler"), 0, 1000, fenetre);
    barre->setObjectName(QStringLiteral("ProgressionScan"));
    barre->setWindowTitle(QStringLiteral("Scan de la face"));
    barre->setWindowModality(Qt::NonModal);
    // Reaching 1000 must not close the bar: it stays until lectureScan says false.
    barre->setAutoReset(false);
    barre->setAutoClose(false);
    // A small scan is read before the bar would be worth showing.
    barre->setMinimumDuration(300);
    // The constructor has already started the timer that shows the dialog; without this reset the
    // bar would appear with no scan being read.
    barre->reset();
    QObject::connect(&session, &SessionReleve::lectureScan, barre, [barre, lecture](bool enCours) {
        if (enCours) {
            barre->setLabelText(lecture);
            barre->setValue(0);
        } else {
            barre->reset();
            // With auto-close off, reset alone leaves the dialog visible.
            barre->hide();
        }
    });
    QObject::connect(&session, &SessionReleve::progressionScan, barre, &QProgressDialog::setValue);
    QObject::connect(&session, &SessionReleve::constructionFaceScan, barre, [barre](int front) {
        barre->setLabelText(QStringLiteral("Construction de la face du front %1…").arg(front));
    });
    // Closing the dialog emits canceled as well, so it also stops the reading.
    QObject::connect(barre, &QProgressDialog::canceled, &session,
                     &SessionReleve::AnnulerLectureScan);
    // The bar is the context, so the connection ends with it; `dialogs` is held by reference and
    // must outlive it.
    QObject::connect(&session, &SessionReleve::echecScan, barre,
                     [&dialogs](const QString &message) { dialogs.error(message); });
    QObject::connect(&session, &SessionReleve::avisScan, barre,
                     [&dialogs](const QString &message) { dialogs.annonce(message); });
}

} // namespace talvex
