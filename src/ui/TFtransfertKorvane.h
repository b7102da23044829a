#pragma once

#include "format/FormatSettings.h"
#include "transfer/ProcedureTransfert.h"
#include "transfer/QtSerialLink.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace talvex
{

class VoyantConnexion;

// The modeless window that receives a survey from the Korvane. The main window shows it and
// is handed each text received (`texteRecu`), which the survey session keeps.
class TFtransfertKorvane : public QWidget
{
    Q_OBJECT
public:
    using Avertissement = std::function<void(const QString &message)>;

    explicit TFtransfertKorvane(
        const FormatSettings &format,
        std::chrono::milliseconds silence = ProcedureTransfert::SilenceKorvane,
        QWidget *parent = nullptr);

    const QByteArray &TexteTransfere() const { return procedure_.TexteTransfere(); }
    bool DonneesTransferees() const { return procedure_.DonneesTransferees(); }
    // Errors are shown in a message box unless told otherwise (tests, the main window).
    void setAvertissement(Avertissement avertissement);

    QFrame *const Panel1;
    QComboBox *const ComComboBox1;
    QPushButton *const btnConnecter;
    VoyantConnexion *const ComLed1;
    QPushButton *const BtnTransfert;
    QPushButton *const btnfermer;
    QLabel *const LblCaracteres;
    // The time since the first character and the rate since then.
    QLabel *const LblDebit;
    QPlainTextEdit *const MemoTransfert;

signals:
    void donneesChangees();
    // A transfer ended with text: the survey to read; or the text received before is let go.
    void texteRecu(const QByteArray &texte);
    void texteRetire();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placeControles();
    void remplitPorts();
    void btnConnecterClick();
    void BtnTransfertClick();
    void btnfermerClick();
    void ajouteAuJournal(const QString &ligne);
    void montreEtat(EtatTransfert etat);
    void montreCompte(qsizetype nombre);
    QString texteDebit(qsizetype nombre) const;

    QtSerialLink ComPort_;
    ProcedureTransfert procedure_;
    Avertissement avertissement_;
    FormatSettings format_;
    QElapsedTimer depuisPremier_;
    qsizetype nombrePremier_ = 0;
};

} // namespace talvex
