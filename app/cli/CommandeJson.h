#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli json FILE [--locale NAME]: the survey, its profiles, points and measures
// as one JSON object on the standard output.
int CommandeJson(const QStringList &mots);

} // namespace talvex
