// talvex-cli-dessin's application: a GUI one when text is drawn into a PNG or a PDF.
#include "ApplicationCli.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace talvex
{

namespace
{

// Drawing text into a PNG or a PDF needs fonts, hence a GUI application; the offscreen
// platform spares it a display.
bool DessineDuTexte(int argc, char *argv[])
{
    if (argc < 2)
        return false;
    const char *sortie = std::strcmp(argv[1], "render") == 0  ? "--png"
                         : std::strcmp(argv[1], "print") == 0 ? "--pdf"
                                                              : nullptr;
    return sortie && std::any_of(argv + 2, argv + argc, [sortie](const char *mot) {
               return std::strcmp(mot, sortie) == 0;
           });
}

} // namespace

std::unique_ptr<QCoreApplication> ApplicationCli(int &argc, char *argv[])
{
    if (!DessineDuTexte(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace talvex
