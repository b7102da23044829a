#include "ui/AuPremierPlan.h"
#include "ui/TFControleBanquettes.h"
#include "ui/TFPrincipale.h"

namespace talvex
{

// "Contrôle des banquettes": one window for the program's life, brought back to the front.
void TFPrincipale::Controledesbanquettes1Click()
{
    if (!FControleBanquettes)
        FControleBanquettes = new TFControleBanquettes(*session_, *dialogs_, this);
    AuPremierPlan(FControleBanquettes);
}

} // namespace talvex
