/*
 * Requests one icon and drops it, for the loading this triggers.
 */
#include "ui/PrechauffageImages.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace talvex
{

void PrechauffeImages()
{
    QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
}

} // namespace talvex
