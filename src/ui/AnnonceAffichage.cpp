#include "ui/AnnonceAffichage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace talvex
{

namespace
{

class Annonceur : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint && !annonce_) {
            annonce_ = true;
            // After this paint has been delivered, not before.
            QTimer::singleShot(0, [] {
                std::fputs("affichee\n", stdout);
                std::fflush(stdout);
                // exit(), not quit(): quit() would close the window, which may ask a question.
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    bool annonce_ = false;
};

} // namespace

void AnnonceAffichage(QWidget &fenetre)
{
    fenetre.installEventFilter(new Annonceur(&fenetre));
}

} // namespace talvex
