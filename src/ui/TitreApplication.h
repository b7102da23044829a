#pragma once

#include <QString>

namespace talvex
{

// The application title: the caption of message and error boxes.
inline QString TitreApplication()
{
    return QStringLiteral("Talvex 4.0");
}

} // namespace talvex
