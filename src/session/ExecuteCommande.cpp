/*
 * Turns a conversion error or standard exception into an error box and false; a command that
 * returns early, as on a cancelled dialog, still gives true.
 */
#include "session/ExecuteCommande.h"

#include "format/ErreurConversion.h"

#include <exception>

namespace talvex
{

bool ExecuteCommande(Dialogs &dialogs, const std::function<void()> &commande)
{
    try {
        commande();
        return true;
    } catch (const ErreurConversion &e) {
        dialogs.error(e.message());
    } catch (const std::exception &e) {
        dialogs.error(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace talvex
