#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli receive --port PATH --out FILE
int CommandeReceive(const QStringList &mots);

} // namespace talvex
