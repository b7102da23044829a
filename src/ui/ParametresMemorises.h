#pragma once

#include "model/ParametresTir.h"

namespace talvex
{

// The blast parameters last used, kept in the user's settings: a survey without its own
// parameters file opens with them. A first run starts from a 115 mm hole and an explosive of
// 1.2 g/cm³, so that the charging plan has what it needs.
ParametresTir ParametresMemorises();
void MemoriseParametres(const ParametresTir &p);

} // namespace talvex
