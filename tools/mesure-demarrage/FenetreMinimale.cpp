// The smallest Qt Widgets program that shows a window, started the same way as talvex,
// as the yardstick of start-up time. With --texte its first frame also draws text (a menu
// bar and a label), so that finding and drawing a font is counted as talvex counts it.
#include "ui/AnnonceAffichage.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> fenetre;
    if (app.arguments().contains(QStringLiteral("--texte"))) {
        auto principale = std::make_unique<QMainWindow>();
        principale->menuBar()->addMenu(QStringLiteral("&Fichier"));
        principale->setCentralWidget(new QLabel(QStringLiteral("Relevé")));
        fenetre = std::move(principale);
    } else {
        fenetre = std::make_unique<QWidget>();
    }
    fenetre->resize(1024, 768);
    talvex::AnnonceAffichage(*fenetre);
    fenetre->show();
    return app.exec();
}
