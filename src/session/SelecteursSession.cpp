/*
 * Runs the selectors of the session: it fills their lists from the survey, keeps the texts chosen,
 * and shows the front or profile they name. CBoxFrontChange renews the list of holes,
 * CBoxProfilChange turns both texts into an index and shows that profile, and ChoisitProfil plays
 * the two in that order. They share texteFront_, texteProfil_ and IndexProfilCourant_. Fields are
 * named by strings, which must match exactly those the receivers of champsChange and listeChange
 * expect.
 */
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "model/Parcours.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"
#include "session/SessionReleve.h"

namespace talvex
{

void SessionReleve::montre(const TextesChamps &champs)
{
    for (const auto &[nom, texte] : champs) {
        // Stored before champsChange, so that its receivers can read the texts back.
        textesMontres_.insert(nom, texte);
        if (nom == QLatin1String("CBoxFront"))
            montreFront(texte);
        else if (nom == QLatin1String("CBoxProfil"))
            texteProfil_ = texte;
    }
    emit champsChange(champs);
}

void SessionReleve::montreFront(const QString &texte)
{
    // Setting the same text again is silent. ChoisitProfil relies on this: it sets the front
    // through montre and again through CBoxFrontChange, yet frontChange goes out once at most.
    if (texteFront_ == texte)
        return;
    texteFront_ = texte;
    emit frontChange(texte);
}

void SessionReleve::setIndexProfilCourant(int index)
{
    IndexProfilCourant_ = index;
    emit profilCourantChange(index);
}

void SessionReleve::MiseajourdesCbox()
{
    const TReleve &r = *Releve_;
    QStringList fronts{IntToStr(r.ProfilTrous[1].NumeroFront)};
    QStringList profils{IntToStr(r.ProfilTrous[1].NumeroTrou)};
    for (int k = 2; k <= DernierProfilParFront(r); ++k) {
        const TProfil &p = r.ProfilTrous[k];
        // NumFrontExiste is false only for the first profile of a front, so each front is listed
        // once, in survey order. For fronts 3, 3, 5, 3 the list is 3, 5.
        if (!NumFrontExiste(k))
            fronts << IntToStr(p.NumeroFront);
        else if (p.NumeroFront == r.ProfilTrous[1].NumeroFront)
            profils << IntToStr(p.NumeroTrou);
    }
    // The new entries go out before the blank texts, so the selectors end up with nothing chosen.
    emit listeChange(QStringLiteral("CBoxFront"), fronts);
    emit listeChange(QStringLiteral("CBoxProfil"), profils);
    montre({{QStringLiteral("CBoxFront"), QString()}, {QStringLiteral("CBoxProfil"), QString()}});
}

bool SessionReleve::NumFrontExiste(int numprofil) const
{
    for (int i = 1; i < numprofil; ++i)
        if (Releve_->ProfilTrous[i].NumeroFront == Releve_->ProfilTrous[numprofil].NumeroFront)
            return true;
    return false;
}

void SessionReleve::MiseajourCboxnumProfil(int Numfront)
{
    QStringList profils;
    for (int i = 1; i <= DernierProfilParFront(*Releve_); ++i)
        if (Releve_->ProfilTrous[i].NumeroFront == Numfront)
            profils << IntToStr(Releve_->ProfilTrous[i].NumeroTrou);
    emit listeChange(QStringLiteral("CBoxProfil"), profils);
    // Offers the first hole of the front, or a blank when it has none. Only the text changes here:
    // the profile shown stays until CBoxProfilChange runs.
    montre({{QStringLiteral("CBoxProfil"), profils.value(0)}});
}

void SessionReleve::Miseajourdeseditbox()
{
    // A date before 1 January 1900 is replaced by today's in the survey itself, not just in the
    // field. This must precede montreEnTete, which shows the survey's date. 1 January 1900 itself
    // is kept.
    if (Releve_->Date < JourDepuisDate(QDate(1900, 1, 1)))
        Releve_->Date = DateDuJour();
    montre({{QStringLiteral("EdtPlandeTir"), Releve_->NomReleve}});
    montreEnTete();
}

void SessionReleve::montreEnTete()
{
    const TReleve &r = *Releve_;
    montre({{QStringLiteral("EdtChantier"), r.Chantier},
            {QStringLiteral("EdtEmplacement"), r.Emplacement},
            {QStringLiteral("EdtOrientation"), r.Orientation},
            {QStringLiteral("EdtPalier"), r.Palier},
            {QStringLiteral("EdtDate"), DateToStr(r.Date, format_)}});
}

void SessionReleve::InitialiseCbox()
{
    emit listeChange(QStringLiteral("CBoxFront"), {});
    emit listeChange(QStringLiteral("CBoxProfil"), {});
    TextesChamps vides{{QStringLiteral("MemoProfil"), QString()},
                       {QStringLiteral("EdtDate"), DateToStr(DateDuJour(), format_)},
                       {QStringLiteral("CBoxFront"), QString()},
                       {QStringLiteral("CBoxProfil"), QString()}};
    for (const char *nom :
         {"EdtPlandeTir", "EdtChantier", "EdtEmplacement", "EdtOrientation", "EdtPalier",
          "EdtRecul", "EdtInclinaison", "EdtLongueurForation", "Edtsurforation", "EdtHfront",
          "EdtEspacement", "EdtSection", "EdtBanquette", "EdtVolume"})
        vides.emplace_back(QString::fromLatin1(nom), QString());
    // A single call, so the receivers get one champsChange for all the fields.
    montre(vides);
}

void SessionReleve::CBoxFrontChange(const QString &texteFront, Dialogs &d)
{
    // Kept before the guarded work, since the drawing and the list below go by texteFront_. The
    // text stays chosen even if that work fails.
    montreFront(texteFront);
    saisie(true, d, [&] {
        if (VueDessusActive())
            vueDeDessus(d);
        if (VueCarteActive())
            dessineCarte();
        // Whatever the view, the profile list offers the front's holes.
        MiseajourCboxnumProfil(StrToInt(texteFront_));
    });
}

void SessionReleve::CBoxProfilChange(const QString &texteProfil, Dialogs &d)
{
    texteProfil_ = texteProfil;
    saisie(true, d, [&] {
        // Both texts must be whole numbers. Either one failing ends the pick here, before the view
        // or the index has changed.
        const int i = indexProfil(StrToInt(texteFront_), StrToInt(texteProfil));
        // Two valid numbers can still name no hole, for instance hole 9 on a front of 6. The user
        // is told, and the view and index stay as they were.
        if (i == 0) {
            d.message(MessagesPrincipale::ProfilInexistant);
            return;
        }
        // The map and the top view give way to the profile picked, whose fields then take
        // what is typed.
        if (!VueProfilActive())
            montreVueProfil();
        // Set once the profile view is active and before afficheProfilCourant, which shows the
        // profile of this index.
        setIndexProfilCourant(i);
        afficheProfilCourant();
    });
}

int SessionReleve::indexProfil(int front, int trou) const
{
    for (int i = 1; i <= CapaciteListe; ++i) {
        const TProfil &p = Releve_->ProfilTrous[i];
        if (p.NumeroFront == front && p.NumeroTrou == trou)
            return i;
        // Profiles fill the list from 1 without gaps, so the first front number of 0 ends the
        // search.
        if (p.NumeroFront == 0)
            break;
    }
    return 0;
}

// The profile the selectors name, else the one shown last, else the first.
int SessionReleve::profilChoisi() const
{
    bool front = false;
    bool trou = false;
    // toInt gives 0 for a text that is no number, and a search for 0 could match a free slot. The
    // two flags keep such a result from being taken for a profile.
    const int i = indexProfil(texteFront_.toInt(&front), texteProfil_.toInt(&trou));
    if (front && trou && i != 0)
        return i;
    // The index shown last may lie beyond the profiles in use, hence the upper bound. Profile 1 is
    // the last resort.
    return IndexProfilCourant_ >= 1 && IndexProfilCourant_ <= DernierProfilParFront(*Releve_)
               ? IndexProfilCourant_
               : 1;
}

void SessionReleve::ChoisitProfil(int front, int trou, Dialogs &d)
{
    // montre is needed besides CBoxFrontChange, which keeps the front's text but does not send it
    // to the field.
    montre({{QStringLiteral("CBoxFront"), IntToStr(front)}});
    CBoxFrontChange(IntToStr(front), d);
    // The hole comes after the front, because CBoxFrontChange puts the front's first hole in the
    // profile selector. For hole 7 of a front with holes 5, 6 and 7, the selector goes to 5 and
    // then to 7; in the other order it would end on 5.
    montre({{QStringLiteral("CBoxProfil"), IntToStr(trou)}});
    CBoxProfilChange(IntToStr(trou), d);
}

} // namespace talvex
