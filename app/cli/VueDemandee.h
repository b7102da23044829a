#pragma once

#include "ArgumentsCli.h"
#include "affichage/TableVues.h"
#include "format/FormatSettings.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"

namespace talvex
{

// What `render` and `print` draw of a row of the view table: its state from the options (the
// profile of --profil for a view that follows the profile, else front `front`; the firing
// times with --retards; the camera turned by --azimut and --site) and the context it reads
// (the tracks, the times with --retards, the faces only for a view that reads them).
struct VueDemandee {
    EtatVue etat;
    ContexteTir contexte;
};

VueDemandee VueDemandeeCli(const DescriptionVue &description, const VueTir &vue,
                           const TReleve &releve, int front, const ParametresTir &parametres,
                           const ArgumentsCli &arguments, const FormatSettings &f);

} // namespace talvex
