#pragma once

#include "format/FormatSettings.h"
#include "session/Dialogs.h"
#include "session/DocumentTir.h"
#include "session/LectureScanFond.h"
#include "session/PresentationReleve.h"

#include <QObject>
#include <QPoint>
#include <functional>

namespace talvex
{

// The user's commands on the blast, without a widget: each acts on the document (what is
// saved and undone) and the presentation (what the window shows), and takes the Dialogs that
// answer its boxes. Windows forward the user's actions here and bind themselves to the
// document's and the presentation's signals.
class SessionReleve : public QObject
{
    Q_OBJECT
public:
    // `mesure` lays the pictures' texts out as the window shows them.
    explicit SessionReleve(const FormatSettings &format, MesureTexte mesure = {},
                           QObject *parent = nullptr);
    ~SessionReleve() override;

    DocumentTir &document() { return document_; }
    const DocumentTir &document() const { return document_; }
    PresentationReleve &presentation() { return presentation_; }
    const PresentationReleve &presentation() const { return presentation_; }

    // File commands. `texteHauteurMire` is the target-height field, used when instrument
    // text is converted.
    void OuvrirReleve(Dialogs &d, const QString &texteHauteurMire);
    void OuvrirFichier(const QString &nomFichier, Dialogs &d, const QString &texteHauteurMire);
    // A view of the drawing chosen in the menu: that of the profile chosen (a survey held as
    // instrument text is converted first), or of the front chosen, kept up to date after.
    void montreVue(Vue vue, Dialogs &d, const QString &texteHauteurMire);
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
    // "Importer forages…": a track file for the survey held, one undoable step.
    void ImporterForages(Dialogs &d);
    // "Associer un scan de la face…": a scan chosen (its frame asked when the blast is placed
    // on the site), read in the background, then one undoable step. "Retirer le scan": one
    // step. A scan associated with a survey opened is read in the background the same way.
    void AssocierScan(Dialogs &d);
    void RetirerScan(Dialogs &d);
    void AnnulerLectureScan() { lectureScan_.annule(); }
    // "Annuler" and "Rétablir": the last step undone, or the last undone step done again.
    void Annuler(Dialogs &d);
    void Retablir(Dialogs &d);
    // A change of the whole survey made by another window, as one undoable step.
    void modifieReleve(const QString &nom, const std::function<void(TReleve &)> &changement,
                       Dialogs &d);

    // The front or profile picked in a selector; the texts are the selectors' as the user left
    // them.
    void selectionneFront(const QString &texteFront, Dialogs &d);
    void selectionneProfil(const QString &texteProfil, Dialogs &d);
    // As if the user had picked this front, then this hole.
    void ChoisitProfil(int front, int trou, Dialogs &d);

    // Fields committed, with the text typed (SaisiesSession.cpp).
    void saisitRecul(const QString &texte, Dialogs &d);
    void saisitInclinaison(const QString &texte, Dialogs &d);
    void saisitHauteurMire(const QString &texte, Dialogs &d);
    void saisitLongueurForee(const QString &texte, Dialogs &d);
    void saisitSurforation(const QString &texte, Dialogs &d);
    void saisitEspacement(const QString &texte, Dialogs &d);
    void saisitBanquettePrevue(const QString &texte, Dialogs &d);
    void saisitDate(const QString &texte, Dialogs &d);
    void saisitChantier(const QString &texte, Dialogs &d);
    void saisitEmplacement(const QString &texte, Dialogs &d);
    void saisitOrientation(const QString &texte, Dialogs &d);
    void saisitPalier(const QString &texte, Dialogs &d);
    void AlignementDuPied(Dialogs &d);

signals:
    // A scan is being read (the window shows its progress and "Annuler"), or no longer.
    void lectureScan(bool enCours);
    void progressionScan(int pourMille);
    // The scan read, the face of `front` is being made of it.
    void constructionFaceScan(int front);
    // A scan that could not be read, to be shown in the error box.
    void echecScan(const QString &message);
    // What to tell of a scan read (fronts it does not reach), without holding anything up.
    void avisScan(const QString &message);

private:
    enum class Usage { Associer, Placer };
    void lanceLectureScan(const AssociationScan &association, Usage usage);
    void suitModification();
    void scanLu(const AssociationScan &association, const FaceScanneeReleve &lu);
    bool refuseSiOccupe(Dialogs &d);
    void choisitReleve(const QString &nomFichier, Dialogs &d, const QString &texteHauteurMire);
    void profilDesTrous(Vue vue, Dialogs &d, const QString &texteHauteurMire);
    // The top view or the map of the front chosen.
    void vueDuFront(Vue vue, Dialogs &d);
    bool fermer(Dialogs &d);

    const FormatSettings &format() const { return document_.format(); }

    // Edits (SaisiesSession.cpp).
    const TProfil &courant() const { return *presentation_.profilCourant(); }
    int indexCourant() const { return presentation_.IndexProfilCourant(); }
    // A step on the profile shown, then `affiche` shows it.
    void etapeProfil(const QString &nom, const std::function<void(TProfil &)> &changement,
                     const std::function<void()> &affiche);
    // The header text `champ`, typed in its field.
    void stockeTexte(ChampAffiche champ, const QString &nom, QString TReleve::*texteReleve,
                     const QString &texte, Dialogs &d);

    DocumentTir document_;
    PresentationReleve presentation_;
    LectureScanFond lectureScan_;
    Usage usageScan_ = Usage::Placer;
    // What the read under way was started for.
    AssociationScan associationLancee_;
    std::map<int, Boite> corridorsLance_;
    Georeference georeferenceLancee_;
};

} // namespace talvex
