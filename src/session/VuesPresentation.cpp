/*
 * Draws the current view into the shared image and fills the fields beside it. Every drawing by a
 * view goes through dessine, which takes a fresh EtatVue and then emits imageChange. Whether a
 * view follows a profile or a whole front decides the path: redessine shows the current profile,
 * or blanks when there is none, in the first case, and calls dessineFront in the second. A view
 * must be set before dessineFront, and a current profile must exist before the methods that
 * dereference profilCourant().
 */
#include "format/NombreTexte.h"
#include "geometry/MesuresAffichees.h"
#include "geometry/MesuresTir.h"
#include "session/PresentationReleve.h"
#include "views/DetailsProfil.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

namespace talvex
{

EtatVue PresentationReleve::etatVue() const
{
    EtatVue etat;
    // Zero tells the view that there is no front or no profile to show. trouDetaille is left for
    // dessine to fill in.
    etat.front = document_.ReleveCharge() ? frontSuivi() : 0;
    etat.indexProfil = releveEnCours() ? IndexProfilCourant_ : 0;
    etat.proposition = propositionCourante();
    etat.sequence = sequenceMontree_;
    return etat;
}

const VueTir &PresentationReleve::objetVue(Vue vue) const
{
    // The enum's value is the position in vues_, so the two must keep the same order.
    return *vues_[static_cast<std::size_t>(vue)];
}

void PresentationReleve::dessine(Vue vue, bool trouDetaille)
{
    EtatVue etat = etatVue();
    etat.trouDetaille = trouDetaille;
    vues_[static_cast<std::size_t>(vue)]->dessine(image_, document_.contexte(), etat,
                                                  document_.format());
    // Emitted after the drawing, so that listeners find the finished image.
    emit imageChange();
}

void PresentationReleve::videImage()
{
    InitialiseCanvas(image_);
    emit imageChange();
}

void PresentationReleve::montreVue(Vue vue)
{
    setVue(vue);
    const DescriptionVue &d = DescriptionDe(vue);
    montre({{ChampAffiche::TitreDetails, d.titreDetails}});
    // A front view is drawn at once. A profile view is not: the caller still has to set the
    // current index and call afficheProfilCourant, as profilDesTrous and selectionneProfil do.
    if (d.suit == SuiviVue::Front)
        dessineFront();
}

void PresentationReleve::afficheProfilCourant()
{
    // A hole without drilled length is shown with its default one; the survey keeps none.
    const DonneesProfil donnees = DonneesAffichees(*profilCourant(), document_.format());
    dessine(Vue::Profil, true);
    TextesChamps champs = donnees.champs();
    champs.emplace_back(ChampAffiche::Details, donnees.LignesDetails.join(QLatin1Char('\n')));
    montre(champs);
}

void PresentationReleve::dessineImageProfil()
{
    // Redraws the picture alone, without the hole's details, and leaves the fields untouched.
    dessine(Vue::Profil, false);
}

void PresentationReleve::montreLongueur(ChampAffiche champ, const QString &texte)
{
    const TProfil &p = *profilCourant();
    const FormatSettings &f = document_.format();
    // The field shows the text it is given, while the burden, section and volume are computed
    // again from the profile, which must therefore already hold the new length.
    dessine(Vue::Profil, true);
    montre({{champ, texte}, {ChampAffiche::Banquette, F3(CalculBanquette(p), f)}});
    montreSectionVolume(p);
}

void PresentationReleve::montreSectionVolume(const TProfil &p)
{
    const FormatSettings &f = document_.format();
    // The volume uses the subdrilling as displayed, SurforationAffichee, and not the stored field
    // directly.
    montre({{ChampAffiche::Section, F3(CalculSection(p), f)},
            {ChampAffiche::Volume, F3(CalculVolume(p, SurforationAffichee(p)), f)}});
}

// The details beside a whole front are the front's, as the top view gives them.
void PresentationReleve::dessineFront()
{
    const int front = frontChoisi();
    dessine(*vue_, true);
    const QStringList lignes = AfficheDonneesVuedeDessus(releve(), front, document_.format());
    montre({{ChampAffiche::Details, lignes.join(QLatin1Char('\n'))}});
}

void PresentationReleve::montreChampsTrou()
{
    // Without a current profile the same fields are blanked, so that the values of the last hole
    // shown do not linger.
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
    videImage();
    montreChampsTrou();
    montre({{ChampAffiche::Details, QString()}});
}

// The views in a window of their own draw nothing here.
void PresentationReleve::redessine()
{
    if (!document_.ReleveCharge() || !vue_ || DescriptionDe(*vue_).fenetrePropre)
        return;
    if (DescriptionDe(*vue_).suit == SuiviVue::Profil) {
        if (releveEnCours())
            afficheProfilCourant();
        else
            montreSansTrou();
        return;
    }
    dessineFront();
    // Beside a whole front, the fields still show the hole the selectors name.
    montreChampsTrou();
}

void PresentationReleve::rafraichit(int profil)
{
    // A profil of 0 stands for a change that is not tied to one hole, hence the header; any other
    // value is the index of the hole changed.
    if (profil == 0)
        montreEnTete();
    // Undone or redone, a hole's change shows that hole, even from a front without holes.
    if (VueProfilActive() && document_.ReleveCharge() && profil != 0 &&
        profil != IndexProfilCourant_) {
        // The index is set first because the next line reads the front from profilCourant(). If
        // profile 2 is shown and a step on profile 5 is undone, 5 becomes current and the hole
        // list becomes that of its front.
        setIndexProfilCourant(profil);
        MiseajourCboxnumProfil(profilCourant()->NumeroFront);
    }
    redessine();
}

// Only the drawings read the parameters: the planned burden's colours, the map's bands, the
// rows behind the front.
void PresentationReleve::redessineParametres()
{
    if (!document_.ReleveCharge() || !vue_ || DescriptionDe(*vue_).fenetrePropre)
        return;
    // The text fields of a profile are left alone here, and a profile view without a current hole
    // has nothing to redraw.
    if (DescriptionDe(*vue_).suit == SuiviVue::Front)
        dessineFront();
    else if (releveEnCours())
        dessineImageProfil();
}

void PresentationReleve::montreBanquettePrevue()
{
    montre({{ChampAffiche::BanquettePrevue,
             FloatToStrF(document_.BanquettePrevue(), 3, 2, document_.format())}});
}

void PresentationReleve::efface()
{
    // Neither step reads the survey, so this can run after document_.vide(), as it does when a
    // survey is closed.
    videImage();
    InitialiseCbox();
}

} // namespace talvex
