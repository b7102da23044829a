/*
 * Computes one front's design in a worker thread and returns it to this object's thread, through
 * attend for a caller that waits or through the termine signal otherwise. courant_ holds the only
 * run whose progress and result still matter, and comparing a run with it filters out late
 * deliveries. Stopped threads stay in fils_ until they end, so several may exist at once although
 * one design at most is wanted.
 */
#include "session/ConceptionEnFond.h"

#include "session/DocumentTir.h"

#include <QThread>

#include <algorithm>
#include <atomic>

namespace talvex
{

struct ConceptionEnFond::Travail {
    ContexteTir contexte; // shares the document's, which nothing changes
    int numeroFront = 0;
    quint64 version = 0;
    std::atomic<bool> arret = false;
    // Written by the thread before it ends, read after.
    std::optional<ConceptionDuFront> resultat;
};

ConceptionEnFond::ConceptionEnFond(QObject *parent) : QObject(parent) {}

ConceptionEnFond::~ConceptionEnFond()
{
    arrete();
    // Each worker captures this object, so its thread must have ended before the members go.
    for (QThread *fil : fils_) {
        fil->wait();
        delete fil;
    }
}

void ConceptionEnFond::lance(const DocumentTir &document, int numeroFront)
{
    // Comes before the test for a survey: even when there is nothing to design, the previous run
    // is stopped.
    arrete();
    if (!document.Releve())
        return;
    auto travail = std::make_shared<Travail>();
    // Taken here, before the thread starts, so that the worker reads its own context and never the
    // document.
    travail->contexte = document.contexte();
    travail->numeroFront = numeroFront;
    travail->version = document.version();
    courant_ = travail;
    QThread *fil = QThread::create([this, travail] {
        const SuiviConception suivi{[this, travail](int faits, int total) {
                                        // The worker never touches courant_ itself: the comparison
                                        // is made later, in this object's thread, and drops
                                        // progress from a run stopped in between.
                                        QMetaObject::invokeMethod(this,
                                                                  [this, travail, faits, total] {
                                                                      if (travail == courant_)
                                                                          emit avance(faits, total);
                                                                  });
                                    },
                                    &travail->arret};
        try {
            travail->resultat = CalculConception(travail->contexte, travail->numeroFront, suivi);
        } catch (const ConceptionInterrompue &) {
        }
    });
    // Runs for stopped threads too, which is how they leave fils_; deleteLater frees the thread
    // object once control is back in the event loop.
    connect(fil, &QThread::finished, this, [this, fil, travail] {
        fils_.erase(std::remove(fils_.begin(), fils_.end(), fil), fils_.end());
        fil->deleteLater();
        finit(travail);
    });
    fils_.push_back(fil);
    fil->start();
}

std::optional<ConceptionDuFront> ConceptionEnFond::attend(int ms)
{
    if (!courant_)
        return std::nullopt;
    const auto travail = courant_;
    // The last thread is the current run's: lance adds it at the end, and older ones still
    // stopping come before it.
    QThread *fil = fils_.back();
    if (!fil->wait(QDeadlineTimer(ms)))
        return std::nullopt;
    courant_.reset();
    return travail->resultat;
}

void ConceptionEnFond::arrete()
{
    if (courant_)
        courant_->arret = true;
    courant_.reset();
}

void ConceptionEnFond::finit(const std::shared_ptr<Travail> &travail)
{
    // Fails for a run that was replaced, stopped or already collected by attend, and for an
    // interrupted one, which leaves resultat empty.
    if (travail != courant_ || !travail->resultat)
        return;
    courant_.reset();
    emit termine(travail->numeroFront, travail->version, *travail->resultat);
}

} // namespace talvex
