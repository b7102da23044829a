/*
 * Builds the blast context from the survey, the parameters and the side files a subcommand asks
 * for. A piece not asked for stays empty and its reader is not called, so its options and files
 * cannot make that subcommand fail.
 */
#include "ContexteCli.h"

#include "FaceCli.h"
#include "ForagesCli.h"
#include "RetardsCli.h"

namespace talvex
{

ContexteTir ContexteCli(const ArgumentsCli &arguments, const TReleve &releve,
                        const ParametresTir &parametres, const FormatSettings &f,
                        PiecesContexte pieces)
{
    Forages forages = pieces.forages ? ForagesCli(arguments, releve, f) : Forages{};
    std::vector<RetardImpose> retards =
        pieces.retards ? RetardsCli(arguments, f) : std::vector<RetardImpose>{};
    FacesScannees faces = pieces.faces ? FacesCli(arguments, releve, parametres) : FacesScannees{};
    return ContexteTir(releve, parametres, std::move(forages), std::move(retards),
                       std::move(faces));
}

} // namespace talvex
