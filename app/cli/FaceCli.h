#pragma once

#include "ArgumentsCli.h"
#include "format/FormatSettings.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/FacesScannees.h"
#include "geometry/Georeference.h"
#include "geometry/ReglagesScan.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"

#include <QStringList>

#include <optional>

namespace talvex
{

// The scanned faces for `releve`: of "--face SCAN", else of the scan FILE.scan beside the survey
// FILE associates with it (as the window opens it), none with --sans-face. In site
// coordinates through the blast's georeference ("--repere site") or in the instrument's frame
// ("--repere station"); without --repere, the association's frame, else site when the blast
// has a georeference. An associated scan gone is told on the error output and left aside, and so
// are the fronts the scan does not reach; a faulty scan throws ErreurConversion.
FacesScannees FacesCli(const ArgumentsCli &arguments, const TReleve &releve,
                       const ParametresTir &parametres);

// The frame of --repere, else `associe`, else site when the blast has a georeference.
RepereScan RepereCli(const ArgumentsCli &arguments, std::optional<RepereScan> associe,
                     const Georeference &g);

// The options and the flag FacesCli reads.
QStringList OptionsFace();
QStringList DrapeauxFace();

// Tells on the error output the profiles whose median distance to the scan exceeds the alert.
void AlerteEcartScanCli(const std::vector<LigneControle> &lignes, const FormatSettings &f);

} // namespace talvex
