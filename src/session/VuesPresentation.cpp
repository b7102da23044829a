#include "format/NombreTexte.h"
#include "geometry/MesuresAffichees.h"
#include "geometry/MesuresTir.h"
#include "print/TrousDessus.h"
#include "session/PresentationReleve.h"
#include "tir/TrousDuTir.h"
#include "views/DessinForages.h"
#include "views/DetailsProfil.h"
#include "views/ImageVue.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

namespace talvex
{

void PresentationReleve::montreVueProfil()
{
    setVue(Vue::Profil);
    montre({{ChampAffiche::TitreDetails, QStringLiteral("Détail Profil")}});
}

void PresentationReleve::afficheProfilCourant()
{
    // A hole without drilled length is shown with its default one; the survey keeps none.
    const DonneesProfil donnees =
        DessineImageProfil(dessin_, *profilCourant(), document_.BanquettePrevue(),
                           document_.forages(), document_.format());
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

void PresentationReleve::montreLongueur(ChampAffiche champ, const QString &texte)
{
    const TProfil &p = *profilCourant();
    const FormatSettings &f = document_.format();
    afficheprofil(dessin_, p, document_.BanquettePrevue(), f);
    dessinetrou(dessin_, p, clRed, f);
    dessineForageCourant();
    dessinePropositionCourante();
    montre({{champ, texte}, {ChampAffiche::Banquette, F3(CalculBanquette(p), f)}});
    montreSectionVolume(p);
}

void PresentationReleve::montreSectionVolume(const TProfil &p)
{
    const FormatSettings &f = document_.format();
    montre({{ChampAffiche::Section, F3(CalculSection(p), f)},
            {ChampAffiche::Volume, F3(CalculVolume(p, SurforationAffichee(p)), f)}});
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
    DessineImageDessus(dessin_, releve(), front, document_.forages(), trousDessus(front),
                       document_.format());
    montreDetailsFront(front);
}

std::vector<TrouDessus> PresentationReleve::trousDessus(int front) const
{
    const ParametresTir &p = document_.parametres();
    if (!sequenceMontree_)
        return TrousDerriere(releve(), front, p);
    // Rows without a burden between them cannot be placed: the plan's window says why.
    ParametresTir placees = p;
    if (!(p.banquetteRangeesEffective() > 0))
        placees.rangees.reset();
    return TrousDessus(TrousDuFront(releve(), front, placees), p, document_.retards(), true);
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
        DessineCarteBanquettes(dessin_, document_.contexte(), front,
                               ParametresCarteDe(document_.parametres()), document_.format());
    montreDetailsFront(front);
}

void PresentationReleve::dessineForageCourant()
{
    if (const ForageMesure *forage = document_.forages().du(*profilCourant()))
        DessineForageProfil(dessin_, *profilCourant(), *forage);
}

void PresentationReleve::montreChampsTrou()
{
    if (releveEnCours()) {
        montre(DonneesAffichees(*profilCourant(), document_.format()).champs());
        return;
    }
    TextesChamps vides;
    for (ChampAffiche champ :
         {ChampAffiche::Recul, ChampAffiche::Inclinaison, ChampAffiche::LongueurForation,
          ChampAffiche::Espacement, ChampAffiche::HauteurMire, ChampAffiche::Hfront,
          ChampAffiche::Surforation, ChampAffiche::Banquette, ChampAffiche::Section,
          ChampAffiche::Volume})
        vides.emplace_back(champ, QString());
    montre(vides);
}

void PresentationReleve::montreSansTrou()
{
    InitialiseCanvas(dessin_);
    montreChampsTrou();
    montre({{ChampAffiche::Details, QString()}});
}

void PresentationReleve::redessine()
{
    if (!document_.ReleveCharge())
        return;
    if (VueProfilActive()) {
        if (releveEnCours())
            afficheProfilCourant();
        else
            montreSansTrou();
        return;
    }
    if (VueDessusActive())
        dessineDessus();
    else if (VueCarteActive())
        dessineCarte();
    else
        return;
    // Beside a whole front, the fields still show the hole the selectors name.
    montreChampsTrou();
}

void PresentationReleve::rafraichit(int profil)
{
    if (profil == 0)
        montreEnTete();
    // Undone or redone, a hole's change shows that hole, even from a front without holes.
    if (VueProfilActive() && document_.ReleveCharge() && profil != 0 &&
        profil != IndexProfilCourant_) {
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
