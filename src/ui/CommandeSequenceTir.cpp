#include "ui/AuPremierPlan.h"
#include "ui/TFPrincipale.h"
#include "ui/TFSequenceTir.h"

namespace talvex
{

// One window for the program's life, brought back to the front.
void TFPrincipale::Sequencedetir1Click()
{
    if (!FSequenceTir)
        FSequenceTir = new TFSequenceTir(*session_, *dialogs_, this);
    AuPremierPlan(FSequenceTir);
}

} // namespace talvex
