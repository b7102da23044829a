#pragma once

#include "transfer/SerialLink.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace talvex
{

enum class EtatTransfert { Repos, Connecte, EnCours };

// Receiving one survey from the Korvane: "Connecter" opens the link, "Transfert" collects
// characters until the instrument has been silent for `silence` (or drops the link after a
// complete text), then closes the link.
// Reading follows the arrivals and one timer measures the silence, so the caller's event
// loop keeps running during the transfer.
class ProcedureTransfert : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds SilenceKorvane{5000};

    explicit ProcedureTransfert(SerialLink &link,
                                std::chrono::milliseconds silence = SilenceKorvane,
                                QObject *parent = nullptr);

    // Refused outside Repos; a port that does not open is reported by `erreur`.
    bool connecte(const QString &port);
    // Refused outside Connecte.
    void transfere();
    // Ends a running transfer now, as if the silence had come.
    void termine();
    // Back to Repos, ending a running transfer first.
    void deconnecte();

    EtatTransfert etat() const { return etat_; }
    const QByteArray &TexteTransfere() const { return TexteTransfere_; }
    bool DonneesTransferees() const { return DonneesTransferees_; }
    // Whether the text received holds the instrument's end mark.
    bool TexteComplet() const;
    // The main window clears the flag once it has taken the text or closed the survey.
    void setDonneesTransferees(bool valeur);

signals:
    void journal(const QString &ligne);
    void erreur(const QString &message);
    void etatChange(EtatTransfert etat);
    void caracteresRecus(qsizetype nombre);
    void donneesChangees();

private:
    void recoit();
    void rupture(const QString &raison);
    void setEtat(EtatTransfert etat);

    SerialLink &link_;
    QTimer silence_;
    EtatTransfert etat_ = EtatTransfert::Repos;
    QByteArray TexteTransfere_;
    bool DonneesTransferees_ = false;
};

} // namespace talvex
