#include "ui/TFtransfertKorvane.h"

#include "format/NombreTexte.h"
#include "ui/VoyantConnexion.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>
#include <algorithm>

namespace talvex
{

namespace
{

QLabel *etiquette(const QString &texte, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(texte, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

TFtransfertKorvane::TFtransfertKorvane(const FormatSettings &format,
                                       std::chrono::milliseconds silence, QWidget *parent)
    : QWidget(parent, Qt::Window), Panel1(new QFrame(this)), ComComboBox1(new QComboBox(Panel1)),
      btnConnecter(new QPushButton(QStringLiteral("Connecter"), Panel1)),
      ComLed1(new VoyantConnexion(Panel1)),
      BtnTransfert(new QPushButton(QStringLiteral("Transfert"), Panel1)),
      btnfermer(new QPushButton(QStringLiteral("Fermer"), Panel1)),
      LblCaracteres(new QLabel(Panel1)), LblDebit(new QLabel(Panel1)),
      MemoTransfert(new QPlainTextEdit(this)), procedure_(ComPort_, silence), format_(format)
{
    setWindowTitle(QStringLiteral("Transfert des données du Korvane"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(549, 322);
    placeControles();
    setAvertissement({});

    connect(btnConnecter, &QPushButton::clicked, this, &TFtransfertKorvane::btnConnecterClick);
    connect(BtnTransfert, &QPushButton::clicked, this, &TFtransfertKorvane::BtnTransfertClick);
    connect(btnfermer, &QPushButton::clicked, this, &TFtransfertKorvane::btnfermerClick);
    connect(&procedure_, &ProcedureTransfert::journal, this, &TFtransfertKorvane::ajouteAuJournal);
    connect(&procedure_, &ProcedureTransfert::etatChange, this, &TFtransfertKorvane::montreEtat);
    connect(&procedure_, &ProcedureTransfert::donneesChangees, this, [this] {
        emit donneesChangees();
        if (procedure_.DonneesTransferees())
            emit texteRecu(procedure_.TexteTransfere());
        else
            emit texteRetire();
    });
    connect(&procedure_, &ProcedureTransfert::erreur, this,
            [this](const QString &message) { avertissement_(message); });
    connect(&procedure_, &ProcedureTransfert::caracteresRecus, this,
            &TFtransfertKorvane::montreCompte);
    montreEtat(EtatTransfert::Repos);
    montreCompte(0);
}

void TFtransfertKorvane::placeControles()
{
    Panel1->setFixedHeight(49);
    Panel1->setFrameShape(QFrame::StyledPanel);
    etiquette(QStringLiteral("Port"), Panel1, 12, 4);
    ComComboBox1->setGeometry(9, 20, 73, 21);
    // The instrument's port may be missing from the list (a pseudo-terminal, a port
    // bound later): a typed device path is accepted too.
    ComComboBox1->setEditable(true);
    ComComboBox1->setInsertPolicy(QComboBox::NoInsert);
    btnConnecter->setGeometry(88, 18, 81, 25);
    etiquette(QStringLiteral("Connexion"), Panel1, 175, 4);
    ComLed1->setGeometry(185, 18, 25, 25);
    BtnTransfert->setGeometry(232, 18, 75, 25);
    btnfermer->setGeometry(313, 18, 75, 25);
    LblCaracteres->setGeometry(396, 4, 150, 17);
    LblDebit->setGeometry(396, 22, 150, 17);
    MemoTransfert->setReadOnly(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(MemoTransfert);
}

void TFtransfertKorvane::setAvertissement(Avertissement avertissement)
{
    if (avertissement) {
        avertissement_ = std::move(avertissement);
        return;
    }
    avertissement_ = [this](const QString &message) {
        QMessageBox::critical(this, QApplication::applicationDisplayName(), message);
    };
}

void TFtransfertKorvane::showEvent(QShowEvent *event)
{
    if (procedure_.etat() == EtatTransfert::Repos)
        remplitPorts();
    QWidget::showEvent(event);
}

// Ports come and go (a Bluetooth port is bound, a USB adapter plugged in): list them
// again at every showing, keeping what the user chose or typed.
void TFtransfertKorvane::remplitPorts()
{
    const QString choisi = ComComboBox1->currentText();
    QStringList noms;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        noms << info.portName();
    std::sort(noms.begin(), noms.end());
    ComComboBox1->clear();
    ComComboBox1->addItems(noms);
    if (!choisi.isEmpty())
        ComComboBox1->setCurrentText(choisi);
}

void TFtransfertKorvane::btnConnecterClick()
{
    procedure_.connecte(ComComboBox1->currentText());
}

void TFtransfertKorvane::BtnTransfertClick()
{
    procedure_.transfere();
}

// Ends a running transfer as the silence would, so what arrived is kept.
void TFtransfertKorvane::btnfermerClick()
{
    procedure_.deconnecte();
    MemoTransfert->clear();
    montreCompte(0);
    hide();
}

void TFtransfertKorvane::ajouteAuJournal(const QString &ligne)
{
    QString texte = ligne;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    MemoTransfert->appendPlainText(texte);
}

void TFtransfertKorvane::montreEtat(EtatTransfert etat)
{
    btnConnecter->setEnabled(etat == EtatTransfert::Repos);
    BtnTransfert->setEnabled(etat == EtatTransfert::Connecte);
    ComLed1->setAllume(etat != EtatTransfert::Repos);
}

// The clock starts at the first character: the wait for the user's key on the instrument
// is no part of the transfer's pace.
void TFtransfertKorvane::montreCompte(qsizetype nombre)
{
    if (nombre == 0) {
        depuisPremier_.invalidate();
    } else if (!depuisPremier_.isValid()) {
        depuisPremier_.start();
        nombrePremier_ = nombre;
    }
    LblCaracteres->setText(QStringLiteral("Caractères reçus : %1").arg(nombre));
    LblDebit->setText(texteDebit(nombre));
}

// The first arrival opens the clock, so its characters are not part of the rate; a rate
// over less than a tenth of a second would only be noise.
QString TFtransfertKorvane::texteDebit(qsizetype nombre) const
{
    if (!depuisPremier_.isValid())
        return {};
    const double secondes = static_cast<double>(depuisPremier_.elapsed()) / 1000.0;
    const QString duree = FloatToStrF(secondes, 15, 1, format_) + QStringLiteral(" s");
    if (secondes < 0.1)
        return duree;
    const double debit = static_cast<double>(nombre - nombrePremier_) / secondes;
    return duree + QStringLiteral(" · %1 car./s").arg(FloatToStrF(debit, 15, 0, format_));
}

} // namespace talvex
