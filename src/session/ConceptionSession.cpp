#include "session/SessionReleve.h"
#include "views/DessinProposition.h"
#include "views/VueProfil.h"

namespace talvex
{

void SessionReleve::montrePropositions(PlacementsProposes propositions)
{
    const std::optional<PlacementTrou> avant = propositionCourante();
    propositions_ = std::move(propositions);
    // Only the picture changes: the fields and selectors stay as the user left them.
    if (VueProfilActive() && propositionCourante() != avant)
        dessineImageProfil();
}

// The profile's picture alone, without its red hole and fields: what the planned burden, the
// tracks and the proposals change.
void SessionReleve::dessineImageProfil()
{
    afficheprofil(dessin_, courant(), BanquettePrevue(), format_);
    dessineForageCourant();
    dessinePropositionCourante();
}

std::optional<PlacementTrou> SessionReleve::propositionCourante() const
{
    const TProfil *profil = profilCourant();
    if (!profil)
        return std::nullopt;
    const auto p = propositions_.find({profil->NumeroFront, profil->NumeroTrou});
    return p == propositions_.end() ? std::nullopt : std::optional(p->second);
}

void SessionReleve::dessinePropositionCourante()
{
    if (const auto p = propositionCourante())
        DessineTrouPropose(dessin_, courant(), *p);
}

} // namespace talvex
