#pragma once

#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "tir/TrouTir.h"

#include <vector>

namespace talvex
{

// The holes of front `numeroFront`: its profiles in the order of the profile walk, then the
// rows behind it (RangeesArriere); their firing places counted from the end `p.amorcage`
// names. Throws ErreurConversion as MailleRangeesDe does.
std::vector<TrouTir> TrousDuFront(const TReleve &releve, int numeroFront, const ParametresTir &p);

// The front row alone, fired from its first hole or, with `amorcageFin`, from its last.
std::vector<TrouTir> TrousDuRangAvant(const TReleve &releve, int numeroFront, bool amorcageFin);

} // namespace talvex
