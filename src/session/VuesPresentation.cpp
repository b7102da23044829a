#include "format/NombreTexte.h"
#include "geometry/MesuresTir.h"
#include "session/PresentationReleve.h"
#include "views/DessinForages.h"
#include "views/DetailsProfil.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

namespace talvex
{

void PresentationReleve::montreVueProfil()
{
    setVue(VueActive::Profil);
    montre({{ChampAffiche::TitreDetails, QStringLiteral("Détail Profil")}});
}

void PresentationReleve::afficheProfilCourant()
{
    // A hole without drilled length is shown with its default one; the survey keeps none.
    const TProfil &p = *profilCourant();
    afficheprofil(dessin_, p, document_.BanquettePrevue(), document_.format());
    const DonneesProfil donnees = Affichedonnee(dessin_, p, document_.format());
    dessineForageCourant();
    dessinePropositionCourante();
    TextesChamps champs = donnees.champs();
    champs.emplace_back(ChampAffiche::Details, donnees.MemoProfil.join(QLatin1Char('\n')));
    montre(champs);
}

void PresentationReleve::dessineImageProfil()
{
    afficheprofil(dessin_, *profilCourant(), document_.BanquettePrevue(), document_.format());
    dessineForageCourant();
    dessinePropositionCourante();
}

void PresentationReleve::montreLongueur(ChampAffiche champ, const QString &texte,
                                        double surforation)
{
    const TProfil &p = *profilCourant();
    const FormatSettings &f = document_.format();
    afficheprofil(dessin_, p, document_.BanquettePrevue(), f);
    dessinetrou(dessin_, p, clRed, f);
    dessineForageCourant();
    dessinePropositionCourante();
    montre({{champ, texte}, {ChampAffiche::Banquette, F3(CalculBanquette(p), f)}});
    montreSectionVolume(p, surforation);
}

void PresentationReleve::montreSectionVolume(const TProfil &p, double surforation)
{
    const FormatSettings &f = document_.format();
    montre({{ChampAffiche::Section, F3(CalculSection(p), f)},
            {ChampAffiche::Volume, F3(CalculVolume(p, surforation), f)}});
}

void PresentationReleve::effaceTrou()
{
    dessinetrou(dessin_, *profilCourant(), clSilver, document_.format());
}

void PresentationReleve::montreVueDessus()
{
    montre({{ChampAffiche::TitreDetails, QStringLiteral("Détail relevé")}});
    dessineDessus();
}

void PresentationReleve::dessineDessus()
{
    const int front = frontChoisi();
    DessineVuededessus(dessin_, releve(), front);
    if (!document_.forages().vide())
        DessineForagesDessus(dessin_, releve(), front, document_.forages());
    montreDetailsFront(front);
}

void PresentationReleve::montreDetailsFront(int front)
{
    const QStringList lignes = AfficheDonneesVuedeDessus(releve(), front, document_.format());
    montre({{ChampAffiche::Details, lignes.join(QLatin1Char('\n'))}});
}

void PresentationReleve::montreCarte()
{
    montre({{ChampAffiche::TitreDetails, QStringLiteral("Détail relevé")}});
    dessineCarte();
}

// The details beside the map are the front's, as the top view gives them.
void PresentationReleve::dessineCarte()
{
    const int front = frontChoisi();
    trousCarte_ =
        DessineCarteBanquettes(dessin_, releve(), front, ParametresCarteDe(document_.parametres()),
                               document_.forages(), document_.format(), nullptr, document_.faces());
    montreDetailsFront(front);
}

void PresentationReleve::dessineForageCourant()
{
    if (const ForageMesure *forage = document_.forages().du(*profilCourant()))
        DessineForageProfil(dessin_, *profilCourant(), *forage);
}

void PresentationReleve::redessine()
{
    if (VueProfilActive() && releveEnCours())
        afficheProfilCourant();
    else if (VueDessusActive() && document_.ReleveCharge())
        dessineDessus();
    else if (VueCarteActive() && document_.ReleveCharge())
        dessineCarte();
}

void PresentationReleve::rafraichit(int profil)
{
    if (profil == 0)
        montreEnTete();
    if (VueProfilActive() && releveEnCours() && profil != 0 && profil != IndexProfilCourant_) {
        setIndexProfilCourant(profil);
        MiseajourCboxnumProfil(profilCourant()->NumeroFront);
    }
    redessine();
}

void PresentationReleve::redessineParametres()
{
    if (VueCarteActive() && document_.ReleveCharge())
        dessineCarte();
    else if (VueProfilActive() && releveEnCours())
        dessineImageProfil();
}

void PresentationReleve::montreBanquettePrevue()
{
    montre({{ChampAffiche::BanquettePrevue,
             FloatToStrF(document_.BanquettePrevue(), 3, 2, document_.format())}});
}

void PresentationReleve::efface()
{
    InitialiseCanvas(dessin_);
    InitialiseCbox();
}

} // namespace talvex
