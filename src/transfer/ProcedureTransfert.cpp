#include "transfer/ProcedureTransfert.h"

namespace talvex
{

namespace
{

const QString PortPret = QStringLiteral("Port BlueTooth prêt : sélectionner la fonction download "
                                        "dans le Korvane et appuyer sur le bouton transfert");
const QString AppuyerTouche =
    QStringLiteral("Appuyer sur une touche dans le Korvane pour démarrer le transfert");
const QString DebutTransfert = QStringLiteral("Début du transfert");
const QString DonneesRecues = QStringLiteral("Données transférées :");
const QString RienRecu = QStringLiteral("Données non transférées - erreur dans le choix du port "
                                        "com ou transfert effectué trop tôt");
const QString Incomplet =
    QStringLiteral("Transfert incomplet : le texte reçu ne se termine pas par « : ».");

} // namespace

ProcedureTransfert::ProcedureTransfert(SerialLink &link, std::chrono::milliseconds silence,
                                       QObject *parent)
    : QObject(parent), link_(link)
{
    silence_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, which would cut a slow instrument short.
    silence_.setTimerType(Qt::PreciseTimer);
    silence_.setInterval(silence);
    connect(&silence_, &QTimer::timeout, this, &ProcedureTransfert::termine);
    connect(&link_, &SerialLink::arrived, this, &ProcedureTransfert::recoit);
    connect(&link_, &SerialLink::failed, this, &ProcedureTransfert::rupture);
}

bool ProcedureTransfert::connecte(const QString &port)
{
    if (etat_ != EtatTransfert::Repos)
        return false;
    if (!link_.open(SerialSettings{.portName = port})) {
        emit erreur(QStringLiteral("Impossible d'ouvrir le port « %1 » : %2")
                        .arg(port, link_.errorString()));
        return false;
    }
    setEtat(EtatTransfert::Connecte);
    setDonneesTransferees(false);
    emit journal(PortPret);
    return true;
}

void ProcedureTransfert::transfere()
{
    if (etat_ != EtatTransfert::Connecte)
        return;
    emit journal(AppuyerTouche);
    link_.clearInput();
    TexteTransfere_.clear();
    setEtat(EtatTransfert::EnCours);
    emit caracteresRecus(0);
    silence_.start();
}

void ProcedureTransfert::recoit()
{
    if (etat_ != EtatTransfert::EnCours)
        return; // left in the input until "Transfert" clears it
    const QByteArray recus = link_.readAvailable();
    if (recus.isEmpty())
        return;
    if (TexteTransfere_.isEmpty())
        emit journal(DebutTransfert);
    TexteTransfere_.append(recus);
    emit caracteresRecus(TexteTransfere_.size());
    silence_.start();
}

void ProcedureTransfert::termine()
{
    if (etat_ != EtatTransfert::EnCours)
        return;
    silence_.stop();
    const bool recu = !TexteTransfere_.isEmpty();
    if (recu) {
        emit journal(DonneesRecues);
        emit journal(QString::fromLatin1(TexteTransfere_));
        if (!TexteComplet())
            emit journal(Incomplet);
    } else {
        emit journal(RienRecu);
    }
    setDonneesTransferees(recu);
    link_.close();
    setEtat(EtatTransfert::Repos);
}

void ProcedureTransfert::deconnecte()
{
    termine();
    link_.close();
    setEtat(EtatTransfert::Repos);
}

// The instrument switches its Bluetooth off soon after its last character: a break after
// a complete text ends the transfer as the silence would. Before that, what came is not a
// survey to load, though it stays in TexteTransfere for whoever wants to keep it.
void ProcedureTransfert::rupture(const QString &raison)
{
    if (etat_ == EtatTransfert::EnCours) {
        recoit();
        if (TexteComplet()) {
            termine();
            return;
        }
    }
    silence_.stop();
    link_.close();
    setEtat(EtatTransfert::Repos);
    emit erreur(QStringLiteral("Liaison série interrompue : %1").arg(raison));
}

// The instrument ends its text with ":"; trailing line ends and blanks do not count.
bool ProcedureTransfert::TexteComplet() const
{
    return TexteTransfere_.trimmed().endsWith(':');
}

void ProcedureTransfert::setEtat(EtatTransfert etat)
{
    if (etat_ == etat)
        return;
    etat_ = etat;
    emit etatChange(etat_);
}

void ProcedureTransfert::setDonneesTransferees(bool valeur)
{
    DonneesTransferees_ = valeur;
    emit donneesChangees();
}

} // namespace talvex
