/*
 * Fills the front and hole selectors from the survey's profiles, shows the header fields, and
 * turns what the selectors hold back into a profile index. Profiles are counted from 1, which
 * leaves 0 free to mean that none matches. Choosing a front rebuilds the hole list first and only
 * then looks up the current profile.
 */
#include "format/DateTexte.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "model/Parcours.h"
#include "session/PresentationReleve.h"

namespace talvex
{

void PresentationReleve::MiseajourdesCbox()
{
    const TReleve &r = releve();
    // Profile 1 seeds both lists, so the loop starts at 2. With (front 1, hole 1), (1, 2), (2, 1),
    // (2, 2), fronts becomes 1, 2 and profils 1, 2: the last profile's front is already listed but
    // is not the first one, so it adds nothing.
    QStringList fronts{IntToStr(r.ProfilTrous[1].NumeroFront)};
    QStringList profils{IntToStr(r.ProfilTrous[1].NumeroTrou)};
    for (int k = 2; k <= DernierProfilParFront(r); ++k) {
        const TProfil &p = r.ProfilTrous[k];
        if (!NumFrontExiste(k))
            fronts << IntToStr(p.NumeroFront);
        else if (p.NumeroFront == r.ProfilTrous[1].NumeroFront)
            profils << IntToStr(p.NumeroTrou);
    }
    emit listeChange(ChampAffiche::Front, fronts);
    emit listeChange(ChampAffiche::Profil, profils);
    montre({{ChampAffiche::Front, QString()}, {ChampAffiche::Profil, QString()}});
}

bool PresentationReleve::NumFrontExiste(int numprofil) const
{
    const TReleve &r = releve();
    for (int i = 1; i < numprofil; ++i)
        if (r.ProfilTrous[i].NumeroFront == r.ProfilTrous[numprofil].NumeroFront)
            return true;
    return false;
}

void PresentationReleve::MiseajourCboxnumProfil(int Numfront)
{
    const TReleve &r = releve();
    QStringList profils;
    for (int i = 1; i <= DernierProfilParFront(r); ++i)
        if (r.ProfilTrous[i].NumeroFront == Numfront)
            profils << IntToStr(r.ProfilTrous[i].NumeroTrou);
    emit listeChange(ChampAffiche::Profil, profils);
    // value(0) gives an empty text when no profile has this front.
    montre({{ChampAffiche::Profil, profils.value(0)}});
}

void PresentationReleve::choisitFront(int front)
{
    MiseajourCboxnumProfil(front);
    // An empty text or an unknown hole gives index 0; a text that is not a number throws before
    // the index changes or anything is redrawn.
    setIndexProfilCourant(texteProfil_.isEmpty() ? 0 : indexProfil(front, StrToInt(texteProfil_)));
    redessine();
}

void PresentationReleve::montrePlanDeTir()
{
    montre({{ChampAffiche::PlanDeTir, releve().NomReleve}});
}

void PresentationReleve::montreEnTete()
{
    const TReleve &r = releve();
    const FormatSettings &f = document_.format();
    montre({{ChampAffiche::Chantier, r.Chantier},
            {ChampAffiche::Emplacement, r.Emplacement},
            {ChampAffiche::Orientation, r.Orientation},
            {ChampAffiche::Palier, r.Palier},
            {ChampAffiche::Date, DateToStr(r.Date, f)}});
}

void PresentationReleve::InitialiseCbox()
{
    emit listeChange(ChampAffiche::Front, {});
    emit listeChange(ChampAffiche::Profil, {});
    // The date is reset to today's, not to blank like the other fields.
    TextesChamps vides{{ChampAffiche::Details, QString()},
                       {ChampAffiche::Date, DateToStr(DateDuJour(), document_.format())},
                       {ChampAffiche::Front, QString()},
                       {ChampAffiche::Profil, QString()}};
    for (ChampAffiche champ :
         {ChampAffiche::PlanDeTir, ChampAffiche::Chantier, ChampAffiche::Emplacement,
          ChampAffiche::Orientation, ChampAffiche::Palier, ChampAffiche::Recul,
          ChampAffiche::Inclinaison, ChampAffiche::LongueurForation, ChampAffiche::Surforation,
          ChampAffiche::Hfront, ChampAffiche::Espacement, ChampAffiche::Section,
          ChampAffiche::Banquette, ChampAffiche::Volume})
        vides.emplace_back(champ, QString());
    montre(vides);
}

int PresentationReleve::indexProfil(int front, int trou) const
{
    const TReleve &r = releve();
    for (int i = 1; i <= CapaciteListe; ++i) {
        const TProfil &p = r.ProfilTrous[i];
        if (p.NumeroFront == front && p.NumeroTrou == trou)
            return i;
        // A front number of 0 ends the filled entries, so the search need not run to
        // CapaciteListe.
        if (p.NumeroFront == 0)
            break;
    }
    return 0;
}

int PresentationReleve::profilChoisi() const
{
    try {
        if (const int i = indexProfil(frontChoisi(), StrToInt(texteProfil_)))
            return i;
    } catch (const ErreurConversion &) {
        // A selector being typed names no profile.
    }
    // The fallback is at least 1, unlike indexProfil's result: with 6 profiles, a current index of
    // 4 is kept, while 0 or 7 gives 1.
    return IndexProfilCourant_ >= 1 && IndexProfilCourant_ <= DernierProfilParFront(releve())
               ? IndexProfilCourant_
               : 1;
}

} // namespace talvex
