/*
 * Puts a hole's front, row and place numbers into one label.
 */
#include "tir/TrouTir.h"

namespace talvex
{

QString NomTrouRangee(int front, int rangee, int position)
{
    return QStringLiteral("F%1-R%2-T%3").arg(front).arg(rangee).arg(position);
}

} // namespace talvex
