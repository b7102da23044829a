/*
 * Runs a computation in a worker thread and brings its progress and result back to the thread of
 * this object. Each run has its own Travail, shared by the worker and the queued calls, and
 * courant_ designates the one run still wanted. Stopping or replacing a run raises its flag and
 * lets go of courant_, so whatever it still sends is recognised as stale and dropped. A result
 * leaves once, either through attend or through termine.
 */
#include "session/CalculEnFond.h"

#include "format/ErreurConversion.h"
#include "session/EchecCalcul.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace talvex
{

struct CalculEnFond::Travail {
    ContexteTir contexte; // shares the document's data
    quint64 version = 0;
    Calcul calcul;
    QThread *fil = nullptr;
    std::atomic<bool> arret = false;
    // Written by the thread before it ends, read after.
    std::optional<std::any> resultat;
};

CalculEnFond::CalculEnFond(QObject *parent) : QObject(parent) {}

CalculEnFond::~CalculEnFond()
{
    arrete();
    // The workers' lambdas use this object, so none may outlive it. The finished handlers are
    // queued to this thread and cannot alter fils_ during the loop.
    for (QThread *fil : fils_) {
        fil->wait();
        delete fil;
    }
}

void CalculEnFond::lance(const ContexteTir &contexte, quint64 version, Calcul calcul)
{
    arrete();
    auto travail = std::make_shared<Travail>();
    travail->contexte = contexte;
    travail->version = version;
    travail->calcul = std::move(calcul);
    courant_ = travail;
    travail->fil = QThread::create([this, travail] {
        const SuiviConception suivi{[this, travail](int faits, int total) {
                                        // Queued to this object's thread, where courant_ may be
                                        // read without a lock; progress sent before a stop but
                                        // delivered after it fails the test.
                                        QMetaObject::invokeMethod(this,
                                                                  [this, travail, faits, total] {
                                                                      if (travail == courant_)
                                                                          emit avance(faits, total);
                                                                  });
                                    },
                                    &travail->arret};
        try {
            travail->resultat = travail->calcul(travail->contexte, suivi);
        } catch (const ConceptionInterrompue &) {
        } catch (const ErreurConversion &e) {
            travail->resultat = std::any(EchecCalcul{e.message()});
        } catch (const std::exception &e) {
            // Nothing may escape the thread: the error is told where the figures were awaited.
            travail->resultat = std::any(EchecCalcul{QString::fromLocal8Bit(e.what())});
        }
    });
    QThread *fil = travail->fil;
    connect(fil, &QThread::finished, this, [this, fil, travail] {
        fils_.erase(std::remove(fils_.begin(), fils_.end(), fil), fils_.end());
        fil->deleteLater();
        finit(travail);
    });
    fils_.push_back(fil);
    fil->start();
}

std::optional<std::any> CalculEnFond::attend(QDeadlineTimer echeance)
{
    if (!courant_)
        return std::nullopt;
    const auto travail = courant_;
    if (!travail->fil->wait(echeance))
        return std::nullopt;
    // The finished handler still comes later; with courant_ empty, finit announces nothing a
    // second time.
    courant_.reset();
    return travail->resultat;
}

void CalculEnFond::arrete()
{
    // Only a request: the thread runs on until the computation looks at the flag, and stays in
    // fils_ meanwhile.
    if (courant_)
        courant_->arret = true;
    courant_.reset();
}

quint64 CalculEnFond::versionEnCours() const
{
    return courant_ ? courant_->version : 0;
}

void CalculEnFond::finit(const std::shared_ptr<Travail> &travail)
{
    if (travail != courant_ || !travail->resultat)
        return;
    // Released before the signal, so that a slot sees nothing under way and may call lance.
    courant_.reset();
    emit termine(travail->version, *travail->resultat);
}

} // namespace talvex
