#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli conception FILE --front N [--banquette B] [--bourrage St] [--recul-min R]
// [--recul-max R] [--inclinaisons A-B] [--critere prevue|ecart] [--forages F] [--json]
// [--out NEW.rel] [--from FORMAT] [--hauteur-mire TEXT] [--locale NAME]: where to drill each
// hole of the front so that its charge has at least the planned burden against the face in
// space (prevue, the default) or the burden nearest it with at least the admitted minimum
// (ecart), as an aligned table or as JSON; --out writes the survey with every proposal
// applied.
// Returns 2 when a hole of the front gets no proposal, 0 otherwise.
int CommandeConception(const QStringList &mots);

} // namespace talvex
