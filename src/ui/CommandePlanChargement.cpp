#include "ui/AuPremierPlan.h"
#include "ui/TFPlanChargement.h"
#include "ui/TFPrincipale.h"

namespace talvex
{

// One window for the program's life, brought back to the front.
void TFPrincipale::Plandechargement1Click()
{
    if (!FPlanChargement)
        FPlanChargement = new TFPlanChargement(*session_, *dialogs_, this);
    AuPremierPlan(FPlanChargement);
}

} // namespace talvex
