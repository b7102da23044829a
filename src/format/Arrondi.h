#pragma once

namespace talvex
{

// Nearest integer, a half going to the even neighbour (pixel and printer coordinates);
// values beyond the int range are clamped so that a wild survey cannot overflow a drawing.
int Round(double valeur);

} // namespace talvex
