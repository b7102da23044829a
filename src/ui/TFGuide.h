#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace talvex
{

// "Guide de l'utilisateur": the French guide shipped with the program, an HTML file and its
// pictures, shown as it is. Links inside it move through it; links outside open in the
// desktop's browser.
class TFGuide : public QWidget
{
    Q_OBJECT
public:
    TFGuide(const QString &cheminGuide, QWidget *parent);

    QTextBrowser *TexteGuide = nullptr;
};

// Where the guide is: beside the installed program (share/talvex/guide, relative to its
// folder, so that the installed tree can move), else in the build tree the program was built
// in. Empty when neither holds it.
QString CheminGuide();

} // namespace talvex
