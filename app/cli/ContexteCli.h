#pragma once

#include "ArgumentsCli.h"

#include "format/FormatSettings.h"
#include "geometry/ContexteTir.h"

namespace talvex
{

// What a subcommand reads besides the survey and the parameters: only what it has options for.
struct PiecesContexte {
    bool forages = false; // ForagesCli
    bool retards = false; // RetardsCli
    bool faces = false;   // FacesCli
};

// The blast's context as the window's document builds it, from the survey, the parameters of
// the options and the files the options name or that come with the survey.
ContexteTir ContexteCli(const ArgumentsCli &arguments, const TReleve &releve,
                        const ParametresTir &parametres, const FormatSettings &f,
                        PiecesContexte pieces);

} // namespace talvex
