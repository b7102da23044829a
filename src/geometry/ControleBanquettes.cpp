#include "geometry/ControleBanquettes.h"

#include "geometry/LongueurForeeMaximale.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

constexpr double DemiBandeVerte = 0.5;

EtatBanquette Etat(const std::optional<BanquetteMinimale> &minimum, double seuil)
{
    if (!minimum)
        return EtatBanquette::SansMinimum;
    // Figures out of range make a NaN, which no comparison would call weak.
    if (!std::isfinite(minimum->banquette) || !std::isfinite(minimum->profondeur))
        return EtatBanquette::NonCalculable;
    if (minimum->horsMassif)
        return EtatBanquette::HorsMassif;
    return minimum->banquette < seuil ? EtatBanquette::BanquetteFaible : EtatBanquette::Conforme;
}

template <typename Filtre>
std::vector<LigneControle> Controle(const TReleve &releve, const ParametresControle &p,
                                    Filtre garde)
{
    std::vector<LigneControle> lignes;
    const int dernier = DernierProfilParFront(releve);
    for (int i = 1; i <= dernier; ++i) {
        const TProfil &profil = releve.ProfilTrous[i];
        // Index 1 always counts in the walk, even in an empty survey.
        if (profil.NumeroFront != 0 && garde(profil))
            lignes.push_back(ControleTrou(releve, i, p));
    }
    return lignes;
}

} // namespace

LigneControle ControleTrou(const TReleve &releve, int indexProfil, const ParametresControle &p)
{
    // Each hole with its default drilled length when it has none, whether or not its
    // profile was shown (showing it stores that default in the survey).
    const TProfil profil = AvecLongueurForeeEffective(releve.ProfilTrous[indexProfil]);
    VerifieLongueurForee(profil, profil.LongueurForee);
    LigneControle ligne;
    ligne.indexProfil = indexProfil;
    ligne.numeroFront = profil.NumeroFront;
    ligne.numeroTrou = profil.NumeroTrou;
    const int dernierPoint = DernierPoint(profil.PointsFront);
    if (dernierPoint >= 2) {
        ligne.banquetteMoyenne = CalculBanquette(profil);
        ligne.banquettePied = BanquetteNiveau(profil, dernierPoint);
    }
    ligne.minimum = CalculBanquetteMinimale(profil, p.bourrage);
    ligne.etat = Etat(ligne.minimum, p.seuil);
    return ligne;
}

std::vector<LigneControle> ControleReleve(const TReleve &releve, const ParametresControle &p)
{
    return Controle(releve, p, [](const TProfil &) { return true; });
}

std::vector<LigneControle> ControleFront(const TReleve &releve, int numeroFront,
                                         const ParametresControle &p)
{
    return Controle(releve, p, [numeroFront](const TProfil &profil) {
        return profil.NumeroFront == numeroFront;
    });
}

double SeuilParDefaut(double banquettePrevue)
{
    if (banquettePrevue == 0)
        return 0;
    return std::max(0.0, banquettePrevue - DemiBandeVerte);
}

} // namespace talvex
