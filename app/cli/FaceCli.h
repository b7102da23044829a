#pragma once

#include "ArgumentsCli.h"
#include "format/FormatSettings.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/FacesScannees.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"

#include <QStringList>

namespace talvex
{

// The scanned faces of "--face SCAN" for `releve` (none with --sans-face or without --face),
// in site coordinates through the blast's georeference ("--repere site", the default when the
// blast has one) or in the instrument's frame ("--repere station"). A faulty scan throws
// ErreurConversion.
FacesScannees FacesCli(const ArgumentsCli &arguments, const TReleve &releve,
                       const ParametresTir &parametres);

// The options and the flag FacesCli reads.
QStringList OptionsFace();
QStringList DrapeauxFace();

// Tells on the error output the profiles whose median distance to the scan exceeds the alert.
void AlerteEcartScan(const std::vector<LigneControle> &lignes, const FormatSettings &f);

} // namespace talvex
