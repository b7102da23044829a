#pragma once

#include <QString>

namespace talvex
{

// What a computation made in the background gives when it failed: its error's message, told by
// the windows waiting for its figures, and raised again where the figures are needed at once.
struct EchecCalcul {
    QString message;
};

} // namespace talvex
