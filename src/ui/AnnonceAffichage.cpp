#include "ui/AnnonceAffichage.h"

#include "ui/PremierAffichage.h"

#include <QCoreApplication>
#include <cstdio>

namespace talvex
{

void AnnonceAffichage(QWidget &fenetre)
{
    ApresPremierAffichage(fenetre, [] {
        std::fputs("affichee\n", stdout);
        std::fflush(stdout);
        // exit(), not quit(): quit() would close the window, which may ask a question.
        QCoreApplication::exit(0);
    });
}

} // namespace talvex
