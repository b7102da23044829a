#include "files/ChampsReleve.h"
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "geometry/AlignementPied.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/MesuresTir.h"
#include "session/EtapeReleve.h"
#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"
#include "session/ValeurSaisie.h"
#include "views/DetailsProfil.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

#include <numeric>

namespace talvex
{

namespace
{

QString F3(double valeur, const FormatSettings &f)
{
    return FloatToStrF(valeur, 3, 1, f);
}

} // namespace

bool SessionReleve::releveEnCours() const
{
    return profilCourant() != nullptr;
}

TProfil &SessionReleve::courant()
{
    return Releve_->ProfilTrous[IndexProfilCourant_];
}

void SessionReleve::saisie(bool garde, Dialogs &d, const std::function<void()> &changement)
{
    if (releveEnCours() && garde)
        ExecuteCommande(d, changement);
}

// A field committed as the program last showed it, or as last committed, changes nothing:
// no step, nothing to save (a re-read rounded value would otherwise creep into the survey).
// A text refused, or not taken in the view shown, gives way to the value held, so the field
// never shows what the survey does not hold. Before a survey is loaded the text stays: the
// target height is read when the survey is.
void SessionReleve::saisieChamp(const QString &champ, const QString &texte, bool garde, Dialogs &d,
                                const std::function<void()> &changement)
{
    const QString tenu = textesMontres_.value(champ);
    if (tenu == texte || !releveEnCours())
        return;
    const bool pris = garde && ExecuteCommande(d, [&] {
                          textesMontres_.remove(champ);
                          changement();
                          if (!textesMontres_.contains(champ))
                              textesMontres_.insert(champ, texte);
                      });
    if (!pris)
        montre({{champ, tenu}});
}

void SessionReleve::etapeProfil(const QString &nom,
                                const std::function<void(TProfil &)> &changement,
                                const std::function<void()> &affiche)
{
    const int i = IndexProfilCourant_;
    EtatReleve avant(*Releve_, {i}, i);
    changement(courant());
    pile_.push(new EtapeReleve(*this, nom, std::move(avant), EtatReleve(*Releve_, {i}, i)));
    affiche();
    emit releveModifie();
}

void SessionReleve::etapeEnTete(const QString &nom,
                                const std::function<void(TReleve &)> &changement)
{
    EtatReleve avant(*Releve_, {}, IndexProfilCourant_);
    changement(*Releve_);
    pile_.push(new EtapeReleve(*this, nom, std::move(avant),
                               EtatReleve(*Releve_, {}, IndexProfilCourant_)));
    emit releveModifie();
}

void SessionReleve::modifieReleve(const QString &nom,
                                  const std::function<void(TReleve &)> &changement, Dialogs &d)
{
    if (!ReleveCharge_)
        return;
    ExecuteCommande(d, [&] {
        std::vector<int> tous(CapaciteListe);
        std::iota(tous.begin(), tous.end(), 1);
        EtatReleve avant(*Releve_, tous, IndexProfilCourant_);
        changement(*Releve_);
        pile_.push(new EtapeReleve(*this, nom, std::move(avant),
                                   EtatReleve(*Releve_, tous, IndexProfilCourant_)));
        rafraichit(0);
    });
}

void SessionReleve::restaure(const EtatReleve &etat)
{
    etat.remet(*Releve_);
    rafraichit(etat.profilUnique());
}

// Shows the survey again after a step was undone or redone: the profile it changed
// becomes the one shown, the header fields follow a change of the header.
void SessionReleve::rafraichit(int profil)
{
    if (profil == 0)
        montreEnTete();
    if (VueProfilActive() && releveEnCours() && profil != 0 && profil != IndexProfilCourant_) {
        setIndexProfilCourant(profil);
        MiseajourCboxnumProfil(courant().NumeroFront);
    }
    redessine();
    emit releveModifie();
}

// The view shown, drawn again from the survey and the tracks held.
void SessionReleve::redessine()
{
    if (VueProfilActive() && releveEnCours())
        afficheProfilCourant();
    else if (VueDessusActive() && ReleveCharge_)
        dessineDessus();
    else if (VueCarteActive() && ReleveCharge_)
        dessineCarte();
}

void SessionReleve::afficheProfilCourant()
{
    // A hole without drilled length is shown with its default one; the survey keeps none.
    const TProfil &p = courant();
    afficheprofil(dessin_, p, BanquettePrevue(), format_);
    const DonneesProfil donnees = Affichedonnee(dessin_, p, format_);
    dessineForageCourant();
    dessinePropositionCourante();
    TextesChamps champs = donnees.champs();
    champs.emplace_back(QStringLiteral("MemoProfil"), donnees.MemoProfil.join(QLatin1Char('\n')));
    montre(champs);
}

void SessionReleve::montreSectionVolume(const TProfil &p, double surforation)
{
    montre({{QStringLiteral("EdtSection"), F3(CalculSection(p), format_)},
            {QStringLiteral("EdtVolume"), F3(CalculVolume(p, surforation), format_)}});
}

// After a new drilled length: the profile with the hole in red, the measures, and the one
// of the two linked fields the user did not type. `surforation` is the subdrilling the
// volume takes, as its field shows it.
void SessionReleve::montreLongueur(const QString &champ, const QString &texte, double surforation)
{
    const TProfil &p = courant();
    afficheprofil(dessin_, p, BanquettePrevue(), format_);
    dessinetrou(dessin_, p, clRed, format_);
    dessineForageCourant();
    dessinePropositionCourante();
    montre({{champ, texte}, {QStringLiteral("EdtBanquette"), F3(CalculBanquette(p), format_)}});
    montreSectionVolume(p, surforation);
}

void SessionReleve::EdtReculKeyPress(const QString &texte, Dialogs &d)
{
    saisieChamp(QStringLiteral("EdtRecul"), texte, VueProfilActive(), d, [&] {
        const double recul = LongueurSaisie(texte, QStringLiteral("Recul"), format_);
        etapeProfil(
            QStringLiteral("Recul"),
            [recul](TProfil &p) {
                DeplaceTeteRecul(p, recul);
                CalculPointTrou(p.AngleHorizontal, p);
            },
            [this] { afficheProfilCourant(); });
    });
}

void SessionReleve::EdtInclinaisonKeyPress(const QString &texte, Dialogs &d)
{
    saisieChamp(QStringLiteral("EdtInclinaison"), texte, VueProfilActive(), d, [&] {
        const int inclinaison = InclinaisonSaisie(texte);
        etapeProfil(
            QStringLiteral("Inclinaison"),
            [inclinaison](TProfil &p) {
                p.Inclinaison = inclinaison;
                CalculPointTrou(p.AngleHorizontal, p);
            },
            [this] { afficheProfilCourant(); });
    });
}

void SessionReleve::EdtHauteurMireKeyPress(const QString &texte, Dialogs &d)
{
    saisieChamp(QStringLiteral("EdtHauteurMire"), texte,
                VueProfilActive() && IndexProfilCourant_ != 0 && !MemoireLibre_, d, [&] {
                    const double hauteur =
                        LongueurSaisie(texte, QStringLiteral("Hauteur Mire"), format_);
                    etapeProfil(
                        QStringLiteral("Hauteur de mire"),
                        [hauteur](TProfil &p) {
                            // The old target height is given back before the new one is taken off.
                            p.TeteTrou.Z += p.Hauteurmire - hauteur;
                            p.Hauteurmire = hauteur;
                            CalculPointTrou(p.AngleHorizontal, p);
                        },
                        [this] { afficheProfilCourant(); });
                });
}

void SessionReleve::EdtLongueurForationKeyPress(const QString &texte, Dialogs &d)
{
    saisieChamp(QStringLiteral("EdtLongueurForation"), texte, VueProfilActive(), d, [&] {
        const double longueur = LongueurSaisie(texte, QStringLiteral("Longueur forée"), format_);
        dessinetrou(dessin_, courant(), clSilver, format_);
        etapeProfil(
            QStringLiteral("Longueur forée"),
            [longueur](TProfil &p) { p.LongueurForee = longueur; },
            [this] {
                const QString surforation = F3(CalculSurforation(courant()), format_);
                montreLongueur(QStringLiteral("Edtsurforation"), surforation,
                               StrToFloat(surforation, format_));
                // A length of 0 is none: the field shows the default the measures take.
                if (SansLongueurForee(courant()))
                    montre({{QStringLiteral("EdtLongueurForation"),
                             F3(LongueurForeeEffective(courant()), format_)}});
            });
    });
}

void SessionReleve::EdtsurforationKeyPress(const QString &texte, Dialogs &d)
{
    saisieChamp(QStringLiteral("Edtsurforation"), texte, VueProfilActive(), d, [&] {
        const double surforation = StrToFloat(texte, format_);
        dessinetrou(dessin_, courant(), clSilver, format_);
        etapeProfil(
            QStringLiteral("Surforation"),
            [surforation](TProfil &p) {
                p.LongueurForee = LongueurPourSurforation(p, surforation);
            },
            [this, surforation] {
                montreLongueur(QStringLiteral("EdtLongueurForation"),
                               F3(LongueurForeeEffective(courant()), format_), surforation);
            });
    });
}

void SessionReleve::EdtEspacementKeyPress(const QString &texte, const QString &texteSurforation,
                                          Dialogs &d)
{
    saisieChamp(QStringLiteral("EdtEspacement"), texte, true, d, [&] {
        const double espacement = LongueurSaisie(texte, QStringLiteral("Espacement"), format_);
        const double surforation = StrToFloat(texteSurforation, format_);
        etapeProfil(
            QStringLiteral("Espacement"), [espacement](TProfil &p) { p.Espacement = espacement; },
            [this, surforation] { montreSectionVolume(courant(), surforation); });
    });
}

// The planned burden is a blast parameter, kept with the survey: a step of its own.
void SessionReleve::EdtBanquettePrevueKeyPress(const QString &texte, Dialogs &d)
{
    saisieChamp(
        QStringLiteral("EdtBanquettePrevue"), texte, VueProfilActive() || VueCarteActive(), d, [&] {
            // Typed with either separator.
            const double banquette = LongueurSaisie(ConversionSeparateurDecimal(texte, format_),
                                                    QStringLiteral("Banquette"), format_);
            modifieParametre(&ParametresTir::banquettePrevue, banquette);
            montreBanquettePrevue();
        });
}

void SessionReleve::EdtDateKeyPress(const QString &texte, Dialogs &d)
{
    saisieChamp(QStringLiteral("EdtDate"), texte, true, d, [&] {
        const double date = StrToDate(texte, format_);
        etapeEnTete(QStringLiteral("Date"), [date](TReleve &r) { r.Date = date; });
    });
}

void SessionReleve::stockeTexte(const QString &nom, QString TReleve::*champ, const QString &texte,
                                Dialogs &d)
{
    saisieChamp(QStringLiteral("Edt") + nom, texte, true, d,
                [&] { etapeEnTete(nom, [&](TReleve &r) { r.*champ = texte; }); });
}

void SessionReleve::EdtChantierKeyPress(const QString &texte, Dialogs &d)
{
    stockeTexte(QStringLiteral("Chantier"), &TReleve::Chantier, texte, d);
}

void SessionReleve::EdtEmplacementKeyPress(const QString &texte, Dialogs &d)
{
    stockeTexte(QStringLiteral("Emplacement"), &TReleve::Emplacement, texte, d);
}

void SessionReleve::EdtOrientationKeyPress(const QString &texte, Dialogs &d)
{
    stockeTexte(QStringLiteral("Orientation"), &TReleve::Orientation, texte, d);
}

void SessionReleve::EdtPalierKeyPress(const QString &texte, Dialogs &d)
{
    stockeTexte(QStringLiteral("Palier"), &TReleve::Palier, texte, d);
}

void SessionReleve::AlignementDuPied(Dialogs &d)
{
    saisie(true, d, [&] {
        TProfil copie = courant();
        if (AlignementPied(copie))
            etapeProfil(
                QStringLiteral("Alignement du pied"), [&copie](TProfil &p) { p = copie; }, [] {});
        afficheProfilCourant();
    });
}

} // namespace talvex
