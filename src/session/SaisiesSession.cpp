/*
 * Turns each text typed in a field, and the toe alignment command, into a named step on the
 * document. A field's method gives presentation_.saisit a function that first converts the text,
 * throwing to refuse it, then makes the step, then refreshes what depends on the value. That order
 * matters: a refused text leaves before the document is touched, and saisit puts the held text
 * back. saisit calls the function only while a profile is shown, so courant() can be used inside
 * it.
 */
#include "files/TexteEnTete.h"
#include "format/DateTexte.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/AlignementPied.h"
#include "geometry/BornesReleve.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/LongueurForeeMaximale.h"
#include "geometry/MesuresTir.h"
#include "model/SaisieParametre.h"
#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"
#include "session/ValeurSaisie.h"
#include "views/VueProfil.h"

namespace talvex
{

// Changes the current profile as one step called `nom`. `affiche` runs after the step, so it reads
// the new values.
void SessionReleve::etapeProfil(const QString &nom,
                                const std::function<void(TProfil &)> &changement,
                                const std::function<void()> &affiche)
{
    document_.etapeProfil(nom, indexCourant(), changement);
    affiche();
}

void SessionReleve::saisitRecul(const QString &texte, Dialogs &d)
{
    presentation_.saisit(ChampAffiche::Recul, texte, true, d, [&] {
        const double recul = LongueurSaisie(texte, QStringLiteral("Recul"), format());
        // The setback is not assigned as a field: DeplaceTeteRecul moves the hole's head to obtain
        // it, hence the whole profile shown again.
        etapeProfil(
            QStringLiteral("Recul"), [recul](TProfil &p) { DeplaceTeteRecul(p, recul); },
            [this] { presentation_.afficheProfilCourant(); });
    });
}

void SessionReleve::saisitInclinaison(const QString &texte, Dialogs &d)
{
    presentation_.saisit(ChampAffiche::Inclinaison, texte, true, d, [&] {
        const int inclinaison = InclinaisonSaisie(texte);
        etapeProfil(
            QStringLiteral("Inclinaison"),
            [inclinaison](TProfil &p) { p.Inclinaison = inclinaison; },
            [this] { presentation_.afficheProfilCourant(); });
    });
}

void SessionReleve::saisitHauteurMire(const QString &texte, Dialogs &d)
{
    // With a profile shown, a false guard makes saisit put the held height back without converting
    // the text.
    const bool garde = indexCourant() != 0 && !document_.MemoireLibre();
    presentation_.saisit(ChampAffiche::HauteurMire, texte, garde, d, [&] {
        const double hauteur = LongueurSaisie(texte, QStringLiteral("Hauteur Mire"), format());
        etapeProfil(
            QStringLiteral("Hauteur de mire"),
            [hauteur](TProfil &p) {
                // The old target height is given back before the new one is taken off.
                p.TeteTrou.Z += p.Hauteurmire - hauteur;
                // Assigned last, because the line above needs the old height. From 1.50 to 1.80, Z
                // goes down by 0.30; in the other order the difference would be 0 and the head
                // would not move.
                p.Hauteurmire = hauteur;
            },
            [this] { presentation_.afficheProfilCourant(); });
    });
}

void SessionReleve::saisitLongueurForee(const QString &texte, Dialogs &d)
{
    PresentationReleve &p = presentation_;
    p.saisit(ChampAffiche::LongueurForation, texte, true, d, [&] {
        const double longueur = LongueurForeeSaisie(texte, format());
        // The drilled length is what the profile stores; the subdrilling is computed from it, so
        // the other field is refreshed after the step.
        etapeProfil(
            QStringLiteral("Longueur forée"),
            [longueur](TProfil &t) { t.LongueurForee = longueur; },
            [this, &p] {
                p.montreLongueur(ChampAffiche::Surforation,
                                 F3(CalculSurforation(courant()), format()));
                // A length of 0 is none: the field shows the default the measures take.
                if (SansLongueurForee(courant()))
                    p.montre({{ChampAffiche::LongueurForation,
                               F3(LongueurForeeEffective(courant()), format())}});
            });
    });
}

void SessionReleve::saisitSurforation(const QString &texte, Dialogs &d)
{
    PresentationReleve &p = presentation_;
    p.saisit(ChampAffiche::Surforation, texte, true, d, [&] {
        // The subdrilling has no bound of its own here: it is converted to the drilled length it
        // implies, and that length is what is checked and stored.
        const double surforation = StrToFloat(texte, format());
        const double longueur = LongueurPourSurforation(courant(), surforation);
        // RefusLongueurForee returns an empty text for an accepted length. Its own reason is
        // replaced by one naming the field the user typed in.
        if (!RefusLongueurForee(longueur).isEmpty())
            throw ErreurConversion(
                QStringLiteral(
                    "Valeur refusée pour Surforation : la longueur forée qui en résulte doit être "
                    "comprise entre 0 et %1 m.")
                    .arg(LongueurForeeMaximale));
        etapeProfil(
            QStringLiteral("Surforation"), [longueur](TProfil &t) { t.LongueurForee = longueur; },
            [this, &p] {
                // The effective length is shown, not the stored one, so a hole without a drilled
                // length shows the default here too.
                p.montreLongueur(ChampAffiche::LongueurForation,
                                 F3(LongueurForeeEffective(courant()), format()));
            });
    });
}

void SessionReleve::saisitEspacement(const QString &texte, Dialogs &d)
{
    presentation_.saisit(ChampAffiche::Espacement, texte, true, d, [&] {
        const double espacement = LongueurSaisie(texte, QStringLiteral("Espacement"), format());
        // The spacing refreshes the section and volume only; the profile is not drawn again.
        etapeProfil(
            QStringLiteral("Espacement"), [espacement](TProfil &p) { p.Espacement = espacement; },
            [this] { presentation_.montreSectionVolume(courant()); });
    });
}

// The planned burden is a blast parameter, kept with the survey: a step of its own.
void SessionReleve::saisitBanquettePrevue(const QString &texte, Dialogs &d)
{
    PresentationReleve &p = presentation_;
    p.saisit(ChampAffiche::BanquettePrevue, texte, true, d, [&] {
        // Inside this function `d` is the parameter's description and hides the dialogs of the
        // same name.
        const DescriptionParametre &d = DescriptionDe(&ParametresTir::banquettePrevue);
        document_.modifieParametre(&ParametresTir::banquettePrevue,
                                   LectureParametre(d, texte, format(), d.libelleAvecUnite()));
        // Called whether or not the value differs from the one held, so the field is given the
        // planned burden again after each accepted text.
        p.montreBanquettePrevue();
    });
}

void SessionReleve::saisitDate(const QString &texte, Dialogs &d)
{
    presentation_.saisit(ChampAffiche::Date, texte, true, d, [&] {
        const double date = StrToDate(texte, format());
        // The date belongs to the survey, not to a profile, so the step is one of the header.
        // Nothing is shown again: saisit records the typed text as the one held.
        document_.etapeEnTete(QStringLiteral("Date"), [date](TReleve &r) { r.Date = date; });
    });
}

// Shared by the four header texts below: `texteReleve` is a member pointer that selects which text
// of the survey receives the typed one. VerifieTexteEnTete runs before the step, so a text it
// throws on is never stored.
void SessionReleve::stockeTexte(ChampAffiche champ, const QString &nom,
                                QString TReleve::*texteReleve, const QString &texte, Dialogs &d)
{
    presentation_.saisit(champ, texte, true, d, [&] {
        VerifieTexteEnTete(nom, texte);
        document_.etapeEnTete(nom, [&](TReleve &r) { r.*texteReleve = texte; });
    });
}

void SessionReleve::saisitChantier(const QString &texte, Dialogs &d)
{
    stockeTexte(ChampAffiche::Chantier, QStringLiteral("Chantier"), &TReleve::Chantier, texte, d);
}

void SessionReleve::saisitEmplacement(const QString &texte, Dialogs &d)
{
    stockeTexte(ChampAffiche::Emplacement, QStringLiteral("Emplacement"), &TReleve::Emplacement,
                texte, d);
}

void SessionReleve::saisitOrientation(const QString &texte, Dialogs &d)
{
    stockeTexte(ChampAffiche::Orientation, QStringLiteral("Orientation"), &TReleve::Orientation,
                texte, d);
}

void SessionReleve::saisitPalier(const QString &texte, Dialogs &d)
{
    stockeTexte(ChampAffiche::Palier, QStringLiteral("Palier"), &TReleve::Palier, texte, d);
}

void SessionReleve::AlignementDuPied(Dialogs &d)
{
    // courant() needs a profile, so without one the command ends before it starts.
    if (!presentation_.profilCourant())
        return;
    ExecuteCommande(d, [&] {
        // The alignment is tried on a copy. The document gets a step only when AlignementPied
        // returns true, and that step replaces the whole profile with the copy; otherwise no step
        // is made.
        TProfil copie = courant();
        if (AlignementPied(copie))
            etapeProfil(
                QStringLiteral("Alignement du pied"), [&copie](TProfil &p) { p = copie; }, [] {});
        // Shown again whether or not a step was made, which is why the step itself is given an
        // empty display function.
        presentation_.afficheProfilCourant();
    });
}

} // namespace talvex
