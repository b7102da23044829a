#pragma once

#include "session/CalculPartage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace talvex
{

// Holds the computations of a shared computation in their threads until the test lets them
// through, and counts them: a computation then takes as long as the test wants.
class PorteCalcul
{
public:
    using Filtre = std::function<bool(const ContexteTir &, int cle)>;

    explicit PorteCalcul(CalculPartage &calcul) : etat_(std::make_shared<Etat>())
    {
        calcul.setCalcul([etat = etat_, calcul = calcul.calcul()](const ContexteTir &c, int cle,
                                                                  const SuiviConception &s) {
            {
                std::unique_lock verrou(etat->mutex);
                ++etat->entres;
                etat->change.wait(verrou, [&] { return etat->passe(c, cle); });
            }
            // Counted however it ends: a stopped design throws.
            const Sortie sortie{*etat};
            return calcul(c, cle, s);
        });
    }
    // Nothing stays held: the threads end before the window does.
    ~PorteCalcul()
    {
        laissePasser([](const ContexteTir &, int) { return true; });
    }
    PorteCalcul(const PorteCalcul &) = delete;
    PorteCalcul &operator=(const PorteCalcul &) = delete;

    void ferme()
    {
        laissePasser([](const ContexteTir &, int) { return false; });
    }
    void laissePasser(Filtre filtre)
    {
        {
            const std::lock_guard verrou(etat_->mutex);
            etat_->passe = std::move(filtre);
        }
        etat_->change.notify_all();
    }
    int entres() const { return lit(&Etat::entres); }
    int sortis() const { return lit(&Etat::sortis); }
    // Until `n` computations have ended, the interface's events processed meanwhile.
    bool attendSortis(int n, int ms = 20000) const
    {
        QElapsedTimer chrono;
        chrono.start();
        while (sortis() < n && chrono.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The thread's end reaches the interface as an event.
        QTest::qWait(100);
        return sortis() >= n;
    }

private:
    struct Etat {
        std::mutex mutex;
        std::condition_variable change;
        Filtre passe = [](const ContexteTir &, int) { return true; };
        int entres = 0;
        int sortis = 0;
    };
    struct Sortie {
        Etat &etat;
        ~Sortie()
        {
            const std::lock_guard verrou(etat.mutex);
            ++etat.sortis;
        }
    };
    int lit(int Etat::*compte) const
    {
        const std::lock_guard verrou(etat_->mutex);
        return (*etat_).*compte;
    }

    std::shared_ptr<Etat> etat_;
};

} // namespace talvex
