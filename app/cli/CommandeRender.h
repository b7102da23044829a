#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli render FILE (--view profil --profil N | --view dessus --front F)
//   [--banquette-prevue B] [--locale NAME] (--png OUT.png | --ops)
int CommandeRender(const QStringList &mots);

} // namespace talvex
