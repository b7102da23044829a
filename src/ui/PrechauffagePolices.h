#pragma once

#include <thread>

namespace talvex
{

// Starts reading fontconfig's configuration and font lists on a thread of its own, to be
// joined before the first font is asked for: started before the program connects to the
// display, it spares the first font the few milliseconds they take.
std::thread PrechauffePolices();

} // namespace talvex
