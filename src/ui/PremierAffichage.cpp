#include "ui/PremierAffichage.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace talvex
{

namespace
{

class Guetteur : public QObject
{
public:
    Guetteur(QWidget &fenetre, std::function<void()> action)
        : QObject(&fenetre), action_(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint && action_) {
            // Queued: the paint event comes before the window's children are painted and
            // the frame is flushed.
            QTimer::singleShot(0, parent(), std::exchange(action_, {}));
            deleteLater();
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    std::function<void()> action_;
};

} // namespace

void ApresPremierAffichage(QWidget &fenetre, std::function<void()> action)
{
    fenetre.installEventFilter(new Guetteur(fenetre, std::move(action)));
}

} // namespace talvex
