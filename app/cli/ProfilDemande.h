#pragma once

#include "ArgumentsCli.h"
#include "model/Releve.h"

namespace talvex
{

// The profile that "--profil N" names: the N-th of the survey's profiles (1 ...), as the
// profile selector counts them. A missing, malformed or out-of-range N throws
// ErreurConversion.
TProfil &ProfilDemande(TReleve &releve, const ArgumentsCli &arguments);
// Its index in the survey.
int IndexProfilDemande(const TReleve &releve, const ArgumentsCli &arguments);

} // namespace talvex
