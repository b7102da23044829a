#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli convert IN OUT [--from FORMAT] [--to FORMAT] [--locale NAME]
int CommandeConvert(const QStringList &mots);

} // namespace talvex
