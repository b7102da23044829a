#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli print FILE --page profil|dessus|tableau|profils|plan|carte|rapport [--front F]
// [--profil N] [blast parameters] [--forages T] [--locale NAME] (--pdf OUT.pdf | --ops
// [--dpi N]): the printed pages of a survey file as a PDF through the printer's PDF output,
// or as the recorded canvas operations at N dots per inch (600 by default), NewPage between
// pages. The map page is landscape, and so is the report's map page within its job.
int CommandePrint(const QStringList &mots);

} // namespace talvex
