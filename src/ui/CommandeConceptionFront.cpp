#include "ui/AuPremierPlan.h"
#include "ui/TFConceptionFront.h"
#include "ui/TFPrincipale.h"

namespace talvex
{

// One window for the program's life, brought back to the front.
void TFPrincipale::Conceptiondufront1Click()
{
    if (!FConceptionFront)
        FConceptionFront = new TFConceptionFront(*session_, *dialogs_, this);
    AuPremierPlan(FConceptionFront);
}

} // namespace talvex
