#pragma once

#include <functional>

class QWidget;

namespace talvex
{

// Runs `action` from the event loop once `fenetre` has been painted for the first time,
// after that frame has gone to the screen: for what the first frame can do without.
void ApresPremierAffichage(QWidget &fenetre, std::function<void()> action);

} // namespace talvex
