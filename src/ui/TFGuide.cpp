/*
 * Shows the HTML guide in a text browser that fills its own window, and finds the guide's path
 * among two candidates.
 */
#include "ui/TFGuide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace talvex
{

TFGuide::TFGuide(const QString &cheminGuide, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FGuide"));
    setWindowTitle(QStringLiteral("Guide de l'utilisateur"));
    TexteGuide = new QTextBrowser(this);
    TexteGuide->setObjectName(QStringLiteral("TexteGuide"));
    // Without this, the browser would try to load an outside link as a page of its own.
    TexteGuide->setOpenExternalLinks(true);
    // The pictures are found beside the page, by their relative names.
    TexteGuide->setSource(QUrl::fromLocalFile(cheminGuide));
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(TexteGuide);
    resize(900, 700);
}

QString CheminGuide()
{
    const QString installe = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral(TALVEX_GUIDE_INSTALLE));
    // The order matters: the build tree's copy serves only when no installed one exists. A folder
    // of that name does not count.
    for (const QString &chemin : {installe, QStringLiteral(TALVEX_GUIDE_CONSTRUIT)})
        if (QFileInfo(chemin).isFile())
            return QDir::cleanPath(chemin);
    return {};
}

} // namespace talvex
