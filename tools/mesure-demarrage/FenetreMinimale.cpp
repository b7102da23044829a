// The smallest Qt Widgets program that shows a window, started the same way as talvex,
// as the yardstick of start-up time.
#include "ui/AnnonceAffichage.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.resize(1024, 768);
    talvex::AnnonceAffichage(fenetre);
    fenetre.show();
    return app.exec();
}
