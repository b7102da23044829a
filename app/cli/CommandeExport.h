#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli export FILE --to iredes|csv|dxf --out OUT [--front N] [--est E] [--nord N]
// [--altitude Z] [--gisement B] [--iredes-nord-x] [--forages F] [parameter options]
// [--from FORMAT] [--hauteur-mire TEXT] [--locale NAME]: the drill plan of every hole, or of
// one front, in site coordinates, as an IREDES drill plan, a rig's CSV or a DXF drawing.
// Without a georeference the survey's own frame is used and a line on the error output says
// so. Returns 0.
int CommandeExport(const QStringList &mots);

} // namespace talvex
