#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli details FILE --profil N [--locale NAME]
int CommandeDetails(const QStringList &mots);

} // namespace talvex
