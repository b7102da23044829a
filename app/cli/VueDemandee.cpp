/*
 * Assembles the state and the context for drawing one view from the command line. The state is
 * filled first, because its colours help decide whether the context needs the firing times. A
 * malformed angle or colour therefore throws before the context is built.
 */
#include "VueDemandee.h"

#include "ContexteCli.h"
#include "ProfilDemande.h"
#include "Vue3DCli.h"

namespace talvex
{

VueDemandee VueDemandeeCli(const DescriptionVue &description, const VueTir &vue,
                           const TReleve &releve, int front, const ParametresTir &parametres,
                           const ArgumentsCli &arguments, const FormatSettings &f)
{
    VueDemandee d;
    if (description.suit == SuiviVue::Profil) {
        d.etat.indexProfil = IndexProfilDemande(releve, arguments);
        // The profile's own front is used here; the `front` argument is ignored.
        d.etat.front = releve.ProfilTrous[d.etat.indexProfil].NumeroFront;
    } else {
        d.etat.front = front;
    }
    d.etat.sequence = arguments.drapeau(QStringLiteral("--retards"));
    d.etat.azimut = AzimutCli(arguments, f);
    d.etat.site = SiteCli(arguments, f);
    d.etat.couleurs = CouleursCli(arguments);
    // `--couleurs sequence` without --retards leaves etat.sequence false, yet colouring by delay
    // still needs the times.
    const bool retards = d.etat.sequence || d.etat.couleurs == Couleurs3D::Retards;
    d.contexte = ContexteCli(arguments, releve, parametres, f, {true, retards, vue.litFaces()});
    return d;
}

} // namespace talvex
