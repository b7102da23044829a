#include "tir/TrouTir.h"

namespace talvex
{

QString NomTrouRangee(const TrouTir &t)
{
    return QStringLiteral("F%1-R%2-T%3").arg(t.numeroFront).arg(t.rangee).arg(t.position);
}

} // namespace talvex
