#include "ui/AuPremierPlan.h"
#include "ui/TFPrincipale.h"
#include "ui/TFVue3D.h"

namespace talvex
{

// One window for the program's life, brought back to the front.
void TFPrincipale::Vue3D1Click()
{
    if (!FVue3D)
        FVue3D = new TFVue3D(*session_, *dialogs_, this);
    AuPremierPlan(FVue3D);
}

} // namespace talvex
