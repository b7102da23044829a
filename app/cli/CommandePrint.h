#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli print FILE --page profil|dessus|tableau|profils [--front F] [--profil N]
// [--banquette-prevue B] [--locale NAME] (--pdf OUT.pdf | --ops [--dpi N]): the printed
// pages of a survey file as a PDF through the printer's PDF output, or as the recorded
// canvas operations at N dots per inch (600 by default), NewPage between pages.
int CommandePrint(const QStringList &mots);

} // namespace talvex
