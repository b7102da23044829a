#pragma once

#include "session/Dialogs.h"

#include <functional>

namespace talvex
{

// Runs one user command. An error stops it where it happened and is shown in the error
// box; whatever the command would have set after that point stays as it was. Returns
// whether the command ran to its end. Nothing may escape into Qt's event loop.
bool ExecuteCommande(Dialogs &dialogs, const std::function<void()> &commande);

} // namespace talvex
