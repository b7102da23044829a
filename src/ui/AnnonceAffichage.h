#pragma once

class QWidget;

namespace talvex
{

// For start-up timing: once `fenetre` is first painted on screen, writes the line
// "affichee" on standard output and ends the event loop.
void AnnonceAffichage(QWidget &fenetre);

} // namespace talvex
