#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "geometry/ConceptionFront.h"
#include "geometry/Forages.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "model/ReleveBrut.h"
#include "session/Dialogs.h"
#include "session/ResultatsTir.h"
#include "session/SourceTransfert.h"
#include "views/CarteBanquettes.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QUndoStack>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace talvex
{

class EtatReleve;

// Where the survey held came from.
enum class SourceReleve { Aucune, Transfert, FichierReleve, FichierVantrel };
// Which view the paint box shows.
enum class VueActive { Aucune, Profil, Dessus, Carte };

// (control name, text): what a window shows in the control of that name.
using TextesChamps = std::vector<std::pair<QString, QString>>;

// Holes placed by the front design, by (front, hole) number.
using PlacementsProposes = std::map<std::pair<int, int>, PlacementTrou>;

// The survey held by the program and every command on it, without a widget.
//
// Windows forward the user's actions to the commands (each takes the Dialogs that answer
// its boxes) and show what the session reports:
// - champsChange: texts of the named controls ("EdtRecul", "CBoxFront", "MemoProfil",
//   "Label11", ...); only the controls listed change.
// - listeChange: the entries of a selector ("CBoxFront" or "CBoxProfil").
// - releveModifie: the survey's data changed (edit, undo, load, close). Windows that
//   compute from the survey (burden check, 3-D check, charging plan, map) recompute here.
// - profilCourantChange, vueChange, frontChange: navigation; frontChange carries the front
//   selector's text, whoever set it.
// - etatChange: a flag or the saved state changed (captions, menus).
// - banquettePrevueChange: the planned burden, against which burdens are coloured.
// - parametresChange: any blast parameter (the planned burden included).
// - fichierReleveUtilise: a survey file was read whole or written (recent files).
// - foragesChange: the imported hole tracks changed (import, undo, load, close).
// The views are drawn on the Canvas given at construction, in the order the commands
// draw them. Data changes go through the undo stack (`pile()`); other code adds its own
// steps with `modifieReleve`.
class SessionReleve : public QObject
{
    Q_OBJECT
public:
    SessionReleve(const FormatSettings &format, Canvas &dessin, SourceTransfert &transfert,
                  QObject *parent = nullptr);
    ~SessionReleve() override;

    // The survey objects: none until the open dialog first closes or the transfer window
    // first opens, then only reset.
    const TReleve *Releve() const { return Releve_.get(); }
    const TReleveBrut *ReleveBrut() const { return ReleveBrut_.get(); }
    // The profile shown, or none before a survey is loaded.
    const TProfil *profilCourant() const;

    SourceReleve source() const { return source_; }
    VueActive vue() const { return vue_; }
    bool MemoireLibre() const { return MemoireLibre_; }
    // Nothing would be lost by closing: the survey is as it was last read from or written
    // to its survey file (undoing back to that point counts).
    bool ReleveEnregistre() const;
    bool SourceFichierReleve() const { return source_ == SourceReleve::FichierReleve; }
    bool SourceFichierVantrel() const { return source_ == SourceReleve::FichierVantrel; }
    bool ReleveCharge() const { return ReleveCharge_; }
    bool VueProfilActive() const { return vue_ == VueActive::Profil; }
    bool VueDessusActive() const { return vue_ == VueActive::Dessus; }
    bool VueCarteActive() const { return vue_ == VueActive::Carte; }
    int IndexProfilCourant() const { return IndexProfilCourant_; }
    double BanquettePrevue() const { return parametres_.banquettePrevueEffective(); }
    // The stemming the burden check, the plan and the map leave uncharged, m.
    double Bourrage() const { return parametres_.bourrageEffectif(); }
    // The blast's parameters, kept with the survey.
    const ParametresTir &parametres() const { return parametres_; }
    // The burden check and the charging plan of the survey held, with its tracks and
    // parameters: computed once after each change, when first asked for; empty without a survey.
    const ResultatsTir &resultats() const;
    // The imported hole tracks; a hole without one is taken as designed.
    const Forages &forages() const { return forages_; }
    // The front selector's text as last typed, picked or shown.
    const QString &texteFront() const { return texteFront_; }
    // The survey file read or last saved; empty for a survey received and not yet saved.
    const QString &nomFichier() const { return nomSource_; }
    const FormatSettings &format() const { return format_; }
    QUndoStack &pile() { return pile_; }

    // File commands. `texteHauteurMire` is the target-height field, used when instrument
    // text is converted.
    void OuvrirReleve(Dialogs &d, const QString &texteHauteurMire);
    void OuvrirFichier(const QString &nomFichier, Dialogs &d, const QString &texteHauteurMire);
    void ProfilDesTrous(Dialogs &d, const QString &texteHauteurMire);
    void VueDeDessus(Dialogs &d);
    // "Carte des banquettes": the map of the front chosen, kept up to date like the views.
    void CarteDesBanquettes(Dialogs &d);
    // A click on the paint box at `point`: on the map, a hole clicked shows its profile.
    void ClicDessin(QPoint point, Dialogs &d);
    // True when the transfer window is to be shown.
    bool TransfertKorvane(Dialogs &d);
    void Enregistrer(Dialogs &d);
    void EnregistrerSous(Dialogs &d);
    // False when the user called the close off or a save failed: the survey stays.
    bool Fermer(Dialogs &d);
    // Asks what "Quitter" asks; false when the program must stay.
    bool peutQuitter(Dialogs &d);
    void ChargerFichierVantrel(Dialogs &d);
    void EnregistrerSousFormatVantrel(Dialogs &d);

    // Selectors; the texts are the selectors' as the user left them.
    void CBoxFrontChange(const QString &texteFront, Dialogs &d);
    void CBoxProfilChange(const QString &texteProfil, Dialogs &d);
    // As if the user had picked this front, then this hole.
    void ChoisitProfil(int front, int trou, Dialogs &d);

    // Fields committed with Enter, with the text typed.
    void EdtReculKeyPress(const QString &texte, Dialogs &d);
    void EdtInclinaisonKeyPress(const QString &texte, Dialogs &d);
    void EdtHauteurMireKeyPress(const QString &texte, Dialogs &d);
    void EdtLongueurForationKeyPress(const QString &texte, Dialogs &d);
    void EdtsurforationKeyPress(const QString &texte, Dialogs &d);
    // The volume reads the subdrilling field as it stands.
    void EdtEspacementKeyPress(const QString &texte, const QString &texteSurforation, Dialogs &d);
    void EdtBanquettePrevueKeyPress(const QString &texte, Dialogs &d);
    void EdtDateKeyPress(const QString &texte, Dialogs &d);
    void EdtChantierKeyPress(const QString &texte, Dialogs &d);
    void EdtEmplacementKeyPress(const QString &texte, Dialogs &d);
    void EdtOrientationKeyPress(const QString &texte, Dialogs &d);
    void EdtPalierKeyPress(const QString &texte, Dialogs &d);
    void AlignementDuPied(Dialogs &d);
    // "Annuler" and "Rétablir": the last step undone, or the last undone step done again.
    void Annuler(Dialogs &d);
    void Retablir(Dialogs &d);

    // "Importer forages…": a track file for the survey held, read whole or refused with the
    // line at fault; it replaces the tracks held, as one undoable step.
    void ImporterForages(Dialogs &d);

    // One undoable step named `nom` ("Annuler <nom>"): `changement` edits the survey held;
    // undo puts every profile and the header back. Ignored while no survey is loaded.
    void modifieReleve(const QString &nom, const std::function<void(TReleve &)> &changement,
                       Dialogs &d);

    // The blast parameters become `nouveaux`: one undoable step named `nom` ("Annuler
    // Bourrage") that leaves the survey to be saved; without a survey they are only remembered.
    void modifieParametres(const QString &nom, const ParametresTir &nouveaux);
    // One parameter, the step named after it.
    void modifieParametre(std::optional<double> ParametresTir::*valeur,
                          std::optional<double> nouvelle);
    // The parameters last used (the user's settings): a survey without its own takes them.
    void setParametresMemorises(const ParametresTir &p);

    // The holes the front design proposes: the profile view draws the one of the profile shown
    // over it, dashed, until they are withdrawn (none given). Not part of the survey.
    void montrePropositions(PlacementsProposes propositions);

    // Puts a step's state back and shows it; called by the undo stack.
    void restaure(const EtatReleve &etat);
    void restaureForages(const Forages &forages);
    void restaureParametres(const ParametresTir &p);

signals:
    void champsChange(const talvex::TextesChamps &champs);
    void listeChange(const QString &selecteur, const QStringList &entrees);
    void releveModifie();
    void profilCourantChange(int index);
    void vueChange(talvex::VueActive vue);
    void frontChange(const QString &texteFront);
    void etatChange();
    void banquettePrevueChange(double banquettePrevue);
    void fichierReleveUtilise(const QString &chemin);
    void foragesChange();
    // The blast parameters changed (edit, undo, load); the parameters in force come with it, to
    // be remembered for the next survey.
    void parametresChange();

private:
    // Loading and closing (SessionReleve.cpp).
    void creeObjetsReleve();
    bool refuseSiOccupe(Dialogs &d);
    void choisitReleve(const QString &nomFichier, Dialogs &d, const QString &texteHauteurMire);
    void profilDesTrous(Dialogs &d, const QString &texteHauteurMire);
    void chargeSource(Dialogs &d, const QString &texteHauteurMire);
    // The warnings of the load, shown once it has succeeded.
    QStringList litSource(const QString &texteHauteurMire);
    void abandonneChargement();
    void vueDeDessus(Dialogs &d);
    void dessineDessus();
    void montreDetailsFront(int front);
    void montreVueProfil();
    // The map (CarteSession.cpp).
    void carteDesBanquettes(Dialogs &d);
    void dessineCarte();
    void enregistrer(Dialogs &d);
    bool enregistrerSous(Dialogs &d);
    bool releveARetenir(Dialogs &d);
    void sauvegarde(const QString &nomFichier);
    bool fermer(Dialogs &d);
    bool enregistreAvantFermeture(Dialogs &d);
    void FermetureFichier();
    void setVue(VueActive vue);
    void setSource(SourceReleve source);
    // True when the steps between the saved state and now leave the survey as saved.
    bool pileAuReleveEnregistre() const;

    // Hole tracks (ForagesSession.cpp).
    QString chargeForagesAssocies();
    void videForages();
    void redessine();
    void dessineForageCourant();

    // The front design's proposals (ConceptionSession.cpp).
    std::optional<PlacementTrou> propositionCourante() const;
    void dessinePropositionCourante();
    void dessineImageProfil();

    // Blast parameters (ParametresSession.cpp).
    QString chargeParametresAssocies();
    void montreBanquettePrevue();
    void redessineParametres();

    // Selectors and shown texts (SelecteursSession.cpp).
    void MiseajourdesCbox();
    bool NumFrontExiste(int numprofil) const;
    void MiseajourCboxnumProfil(int Numfront);
    void Miseajourdeseditbox();
    void montreEnTete();
    void InitialiseCbox();
    void montre(const TextesChamps &champs);
    void montreFront(const QString &texte);
    void setIndexProfilCourant(int index);
    // The index of the profile (front, hole), or 0 when the survey holds none.
    int indexProfil(int front, int trou) const;
    int profilChoisi() const;

    // Edits (SaisiesSession.cpp).
    bool releveEnCours() const;
    TProfil &courant();
    void saisie(bool garde, Dialogs &d, const std::function<void()> &changement);
    void saisieChamp(const QString &champ, const QString &texte, bool garde, Dialogs &d,
                     const std::function<void()> &changement);
    void etapeProfil(const QString &nom, const std::function<void(TProfil &)> &changement,
                     const std::function<void()> &affiche);
    void etapeEnTete(const QString &nom, const std::function<void(TReleve &)> &changement);
    void afficheProfilCourant();
    void pointsVueDetails();
    void montreLongueur(const QString &champ, const QString &texte, double surforation);
    void rafraichit(int profil);
    void montreSectionVolume(const TProfil &p, double surforation);
    // The header text `champ`, typed in the field "Edt" + `nom`.
    void stockeTexte(const QString &nom, QString TReleve::*champ, const QString &texte, Dialogs &d);

    FormatSettings format_;
    Canvas &dessin_;
    SourceTransfert &transfert_;
    std::unique_ptr<TReleve> Releve_;
    std::unique_ptr<TReleveBrut> ReleveBrut_;
    SourceReleve source_ = SourceReleve::Aucune;
    VueActive vue_ = VueActive::Aucune;
    bool MemoireLibre_ = true;
    bool ReleveCharge_ = false;
    // The survey file holds what the clean state of the stack holds.
    bool fichierAJour_ = false;
    int IndexProfilCourant_ = 0;
    ParametresTir parametres_;
    ParametresTir parametresMemorises_;
    mutable std::optional<ResultatsTir> resultats_;
    Forages forages_;
    PlacementsProposes propositions_;
    // The holes of the map shown, where a click finds them.
    std::vector<TrouCarte> trousCarte_;
    QString nomSource_;
    QString texteFront_;
    // The profile selector's text as last picked, typed or shown.
    QString texteProfil_;
    // The texts the fields were last given, by control name: a field committed unchanged
    // is no edit.
    QHash<QString, QString> textesMontres_;
    QUndoStack pile_;
};

} // namespace talvex
