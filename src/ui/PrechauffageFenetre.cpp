/*
 * Makes two reads and drops their results: only what Qt keeps from them matters.
 */
#include "ui/PrechauffageFenetre.h"

#include "ui/ReglagesUtilisateur.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace talvex
{

void PrechauffeFenetre()
{
    QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ReglagesUtilisateur().childGroups();
}

} // namespace talvex
