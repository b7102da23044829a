#include "ui/PrechauffagePolices.h"

#include <fontconfig/fontconfig.h>

namespace talvex
{

// fontconfig sets up its one configuration with an atomic exchange: should Qt ask for it
// before the thread is done, the work is only done twice.
std::thread PrechauffePolices()
{
    return std::thread([] { FcInit(); });
}

} // namespace talvex
