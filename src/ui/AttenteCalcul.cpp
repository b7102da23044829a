/*
 * Asks a shared computation for figures by key and shows them through the window's callbacks, at
 * once if already known, otherwise when the computation signals them ready. While a request is
 * pending, `cle_` holds its key, and signals bearing another key are ignored. A pending request
 * ends in `pret`, `arrete` or `oublie`, each of which empties `cle_` and takes the progress bar
 * away.
 */
#include "ui/AttenteCalcul.h"

#include "session/CalculPartage.h"
#include "session/EchecCalcul.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace talvex
{

AttenteCalcul::AttenteCalcul(CalculPartage &calcul, Montre montre, Attend attend, QWidget *parent)
    : QWidget(parent), calcul_(calcul), montre_(std::move(montre)), attend_(std::move(attend))
{
    setObjectName(QStringLiteral("AttenteCalcul"));
    barre_ = new QProgressBar(this);
    barre_->setObjectName(QStringLiteral("BarreCalcul"));
    annuler_ = new QPushButton(QStringLiteral("Annuler"), this);
    annuler_->setObjectName(QStringLiteral("BtnAnnulerCalcul"));
    auto *ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->addWidget(barre_, 1);
    ligne->addWidget(annuler_);
    hide();
    delai_ = new QTimer(this);
    delai_->setSingleShot(true);
    delai_->setInterval(DelaiMs);
    connect(delai_, &QTimer::timeout, this, &QWidget::show);
    connect(annuler_, &QPushButton::clicked, &calcul_, &CalculPartage::annule);
    connect(&calcul_, &CalculPartage::pret, this, &AttenteCalcul::pret);
    connect(&calcul_, &CalculPartage::arrete, this, &AttenteCalcul::arrete);
    connect(&calcul_, &CalculPartage::avance, this, [this](int cle, int faits, int total) {
        if (cle_ != cle)
            return;
        barre_->setRange(0, total);
        barre_->setValue(faits);
    });
}

void AttenteCalcul::demande(int cle)
{
    cle_.reset(); // what the request itself makes is shown below, once
    if (const std::any *figures = calcul_.demande(cle)) {
        finit();
        montre(*figures);
        return;
    }
    cle_ = cle;
    barre_->setRange(0, 0); // busy until the first step is told
    // A request that replaces a pending one doesn't restart the delay: asked at 0 ms and again at
    // 300 ms, the bar still appears at 500 ms, not 800.
    if (!delai_->isActive() && isHidden())
        delai_->start();
    attend_(SansFigures::EnCours);
}

void AttenteCalcul::oublie()
{
    cle_.reset();
    finit();
}

// A window hidden meanwhile asks again when shown.
void AttenteCalcul::pret(int cle)
{
    if (cle_ != cle)
        return;
    // Emptied before the figures are shown: if `montre_` asks for another key, the new request
    // isn't wiped afterwards.
    cle_.reset();
    finit();
    if (window()->isVisible())
        montre(*calcul_.connu(cle));
}

// A failure arrives as figures holding an `EchecCalcul`. Its message is stored before `attend_`
// runs, because the window may call `texte` from there.
void AttenteCalcul::montre(const std::any &figures)
{
    if (const auto *echec = std::any_cast<EchecCalcul>(&figures)) {
        echec_ = echec->message;
        attend_(SansFigures::Echec);
        return;
    }
    montre_(figures);
}

QString AttenteCalcul::texte(SansFigures etat, const QString &enCours, const QString &annule) const
{
    switch (etat) {
    case SansFigures::EnCours:
        return enCours;
    case SansFigures::Annule:
        return annule;
    case SansFigures::Echec:
        break;
    }
    return echec_;
}

void AttenteCalcul::arrete(int cle)
{
    if (cle_ != cle)
        return;
    cle_.reset();
    finit();
    attend_(SansFigures::Annule);
}

void AttenteCalcul::finit()
{
    // Without this, a computation finished within the delay would still bring up the bar
    // afterwards.
    delai_->stop();
    hide();
}

} // namespace talvex
