#pragma once

#include "files/AssociationScan.h"
#include "files/ChargementReleve.h"
#include "files/FaceScanneeReleve.h"
#include "format/FormatSettings.h"
#include "geometry/FacesScannees.h"
#include "geometry/Forages.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "model/ReleveBrut.h"
#include "model/RetardImpose.h"
#include "session/CalculPartage.h"
#include "session/Dialogs.h"
#include "session/EtapeScan.h"
#include "session/EtatDocument.h"
#include "session/ResultatsTir.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QUndoStack>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace talvex
{

class EtatReleve;

// The blast as saved and undone: the survey, its raw survey, the hole tracks, the blast
// parameters, the undo stack, and where the survey came from and whether its file holds it.
// Nothing here is drawn or shown; the session shows it and forwards the user's commands.
//
// Signals:
// - etatChange: the state or the saved state changed (captions, menus).
// - releveModifie: the survey's data changed (edit, undo, load, close): whoever computes
//   from it computes again; the results are computed anew when next asked for.
// - releveRemplace: a step undone or redone, or a change of the whole survey, put other data
//   in it: what is shown is to be shown again; `profil` is the one profile changed, or 0.
// - foragesChange, parametresChange: the tracks, the blast parameters (edit, undo, load).
// - scanChange: the scan associated with the blast, or the faces read from it.
// - resultatsChange: after any of the three above, the results and designs are out of date;
//   windows that show them read them again.
// - banquettePrevueChange: the planned burden, against which burdens are coloured.
// - fichierReleveUtilise: a survey file was read whole or written (recent files).
// - releveEcrit: the survey was written to `chemin` (a save, an export).
class DocumentTir : public QObject
{
    Q_OBJECT
public:
    explicit DocumentTir(const FormatSettings &format, QObject *parent = nullptr);
    ~DocumentTir() override;

    // The survey objects: none until the open dialog first closes or the transfer window
    // first opens, then only reset.
    const TReleve *Releve() const { return Releve_.get(); }
    const TReleveBrut *ReleveBrut() const { return ReleveBrut_.get(); }
    EtatDocument etat() const { return etat_; }
    SourceReleve source() const { return SourceDe(etat_); }
    bool MemoireLibre() const { return etat_ == EtatDocument::Libre; }
    bool ReleveCharge() const { return EstCharge(etat_); }
    bool SourceFichierReleve() const { return source() == SourceReleve::FichierReleve; }
    // Nothing would be lost by closing: the survey is as it was last read from or written
    // to its survey file (undoing back to that point counts).
    bool ReleveEnregistre() const;
    // Text received from the instrument waits to be read, or was read.
    bool DonneesTransferees() const { return texteRecu_.has_value(); }
    double BanquettePrevue() const { return parametres_.banquettePrevueEffective(); }
    // The stemming the burden check, the plan and the map leave uncharged, m.
    double Bourrage() const { return parametres_.bourrageEffectif(); }
    const ParametresTir &parametres() const { return parametres_; }
    // What every computation of the blast reads, as the document now holds it: built once after
    // each change, when first asked for; an empty survey without one.
    const ContexteTir &contexte() const;
    // The burden check and the charging plan of the survey held, with its tracks and
    // parameters: computed once after each change, when first asked for; empty without a survey.
    // A window asks them of `calculResultats()` (key 0), which makes them away from the interface;
    // asked here first, they are made in place (or the computation under way is waited for).
    const ResultatsTir &resultats() const;
    CalculPartage &calculResultats() const { return calculResultats_; }
    // The front design of each front (key: the front's number), made once after each change away
    // from the interface when a window asks for it. It takes a while on a large front.
    CalculPartage &calculConceptions() const { return calculConceptions_; }
    // Grows at each change of what the figures are computed from.
    quint64 version() const { return version_; }
    // The imported hole tracks; a hole without one is taken as designed.
    const Forages &forages() const { return forages_; }
    // The per-hole firing times of NAME.sequence.csv beside the survey file, when it has one.
    const std::vector<RetardImpose> &retards() const { return retards_; }
    // The scan associated with the blast, saved beside it as FILE.scan; its faces, once read
    // (in the background), are those of the context.
    const std::optional<AssociationScan> &scan() const { return scan_.association; }
    // The scan associated but not yet read, or read for the survey or georeference as they were
    // before an edit, and still there to read.
    bool scanALire() const;
    const FormatSettings &format() const { return format_; }
    QUndoStack &pile() { return pile_; }

    // The text received by the transfer window: the survey to read at "Profil des trous".
    void recoitTransfert(const QByteArray &texte);
    // The transfer window let it go (a new connection, a transfer that received nothing).
    void oublieTransfert();

    // Lifecycle, for the session's commands. The objects are made before the first use.
    void creeObjets();
    // A survey file or an exchange file becomes the source to read.
    void choisit(SourceReleve source, const QString &nomFichier);
    // The transfer window takes the place of a survey.
    void ouvreTransfert();
    // Reads the first source in the order transfer, survey file, exchange file; false when
    // there is none. A source that cannot be read throws and leaves nothing held (received
    // text stays). The source's warnings and what came with it are told.
    bool charge(const QString &texteHauteurMire, Dialogs &d);
    // Back to nothing held.
    void vide();
    // A survey with a date before 1900 takes today's, as its header then shows.
    void dateDuJourSiAbsente();

    // Saves: false when nothing was written (cancelled). A failed write throws and leaves the
    // survey marked not saved.
    void enregistrer(Dialogs &d);
    bool enregistrerSous(Dialogs &d);
    // Closing asked a save: through the save dialog without a name.
    bool enregistreAvantFermeture(Dialogs &d);
    void exporteVantrel(Dialogs &d);
    // Only a loaded survey is written: the objects may hold the leftovers of a closed one.
    bool releveARetenir(Dialogs &d) const;

    // Steps. Each is undoable and named (`nom`: "Annuler <nom>").
    // The profile at `index` changed by `changement`.
    void etapeProfil(const QString &nom, int index,
                     const std::function<void(TProfil &)> &changement);
    // The header changed by `changement`.
    void etapeEnTete(const QString &nom, const std::function<void(TReleve &)> &changement);
    // Anything of the survey: undo puts every profile and the header back. Ignored without a
    // survey.
    void modifieReleve(const QString &nom, const std::function<void(TReleve &)> &changement);
    // The blast parameters become `nouveaux`; without a survey they are only remembered.
    void modifieParametres(const QString &nom, const ParametresTir &nouveaux);
    void modifieParametre(std::optional<double> ParametresTir::*valeur,
                          std::optional<double> nouvelle);
    // The parameters last used (the user's settings): a survey without its own takes them.
    void setParametresMemorises(const ParametresTir &p);
    // "Importer forages…": read whole or refused with the line at fault, one step.
    void importeForages(Dialogs &d);
    // "Associer un scan de la face…" once its faces are read, and "Retirer le scan": one step
    // each.
    void associeScan(const AssociationScan &association, const FaceScanneeReleve &lu);
    void retireScan();
    // The faces of the scan associated, read after opening or made again after an edit: no
    // step. Ignored when the association, the survey's corridors or the georeference changed
    // meanwhile (a newer read is under way).
    void placeFaces(const AssociationScan &association, const FaceScanneeReleve &lu);

    // Puts a step's state in the survey; called by the undo stack. `dejaMontre`: the window
    // shows it already (the step's first redo, the user's own edit), so it is not shown again.
    void restaure(const EtatReleve &etat, bool dejaMontre = false);
    void restaureForages(const Forages &forages);
    void restaureParametres(const ParametresTir &p);
    void restaureScan(const EtapeScan::Etat &etat);

signals:
    void etatChange();
    void releveModifie();
    void releveRemplace(int profil);
    void foragesChange();
    void parametresChange();
    void scanChange();
    void banquettePrevueChange(double banquettePrevue);
    void fichierReleveUtilise(const QString &chemin);
    void releveEcrit(const QString &chemin);
    void resultatsChange();

private:
    void perimeResultats();
    void setEtat(EtatDocument etat);
    // The format read and its warnings, told once the read has succeeded.
    ResultatChargement litSource(const QString &texteHauteurMire);
    ResultatChargement litInstrument(const QByteArray &texte, const QString &texteHauteurMire);
    void abandonneChargement();
    void sauvegarde(const QString &nomFichier);
    // True when the steps between the saved state and now leave the survey as saved.
    bool pileAuReleveEnregistre() const;
    void pousseEtape(const QString &nom, const std::vector<int> &indices,
                     const std::function<void(TReleve &)> &changement);
    // What came with a survey file (ChargementDocument.cpp): what to tell, or nothing.
    QString chargeParametresAssocies();
    QString chargeForagesAssocies();
    QString chargeSequenceAssociee();
    QString chargeScanAssocie();
    void sauvegardeScan(const QString &nomFichier) const;
    // The faces of the scan still right for the survey as it is: a front whose corridor an edit
    // moved falls back to its profiles' band until the scan is read again, and every front
    // when the georeference of a scan on the site's grid changed.
    FacesScannees facesAJour() const;
    bool facesPerimees() const;
    Georeference georeferenceDuScan() const;
    void videForages();

    FormatSettings format_;
    std::unique_ptr<TReleve> Releve_;
    std::unique_ptr<TReleveBrut> ReleveBrut_;
    EtatDocument etat_ = EtatDocument::Libre;
    std::optional<QByteArray> texteRecu_;
    QString nomSource_;
    ParametresTir parametres_;
    ParametresTir parametresMemorises_;
    // Remade when next asked for after a change (contexteAJour_ false).
    mutable ContexteTir contexte_;
    mutable bool contexteAJour_ = false;
    // What the windows read, shared by all of them; they change nothing the document holds.
    mutable CalculPartage calculResultats_;
    mutable CalculPartage calculConceptions_;
    quint64 version_ = 0;
    Forages forages_;
    std::vector<RetardImpose> retards_;
    EtapeScan::Etat scan_;
    QUndoStack pile_;
};

} // namespace talvex
