/*
 * Carries out the user's commands by changing the document first and then having the presentation
 * show the result, most of them wrapped in ExecuteCommande. Opening a survey goes through
 * choisitReleve to profilDesTrous, which loads it, fills the selectors and draws a profile;
 * picking a front or a hole, or clicking one, ends in the same selector methods. Scans are read
 * apart from the commands: lanceLectureScan records what the read was started for,
 * suitModification restarts it when that no longer holds, and scanLu hands the result to the
 * document.
 */
#include "session/SessionReleve.h"

#include "format/NombreTexte.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"

#include <QDir>
#include <QFileInfo>

namespace talvex
{

using namespace MessagesPrincipale;

// presentation_ is built on document_, so document_ must stay declared before it in the class.
SessionReleve::SessionReleve(const FormatSettings &format, MesureTexte mesure, QObject *parent)
    : QObject(parent), document_(format), presentation_(document_, std::move(mesure))
{
    connect(&document_, &DocumentTir::scanChange, this, [this] {
        if (document_.scanALire())
            lanceLectureScan(*document_.scan(), Usage::Placer);
    });
    // An edit that moves a front's corridor, or a new georeference, makes the faces again.
    for (auto signal : {&DocumentTir::releveModifie, &DocumentTir::parametresChange})
        connect(&document_, signal, this, &SessionReleve::suitModification);
    // A read ends by lu, annulee or echec, and each of the three emits lectureScan(false), to
    // match the true emitted by lanceLectureScan. An end without it would leave the window showing
    // a read in progress.
    connect(&lectureScan_, &LectureScanFond::progression, this, &SessionReleve::progressionScan);
    connect(&lectureScan_, &LectureScanFond::constructionFace, this,
            &SessionReleve::constructionFaceScan);
    connect(&lectureScan_, &LectureScanFond::lu, this, &SessionReleve::scanLu);
    connect(&lectureScan_, &LectureScanFond::annulee, this, [this] { emit lectureScan(false); });
    connect(&lectureScan_, &LectureScanFond::echec, this, [this](const QString &message) {
        emit lectureScan(false);
        emit echecScan(message);
    });
}

SessionReleve::~SessionReleve() = default;

bool SessionReleve::refuseSiOccupe(Dialogs &d)
{
    // Returns true when the caller must stop, the user having been told why. The message depends
    // on whether the survey held is already saved.
    if (document_.MemoireLibre())
        return false;
    d.message(document_.ReleveEnregistre() ? M1 : M2);
    return true;
}

void SessionReleve::OuvrirReleve(Dialogs &d, const QString &texteHauteurMire)
{
    ExecuteCommande(d, [&] {
        if (refuseSiOccupe(d))
            return;
        const std::optional<QString> nom = d.openFile();
        // The objects are created even when the file dialog is cancelled, so a document can have a
        // Releve() with no survey loaded in it; this is why other commands test ReleveCharge() as
        // well.
        document_.creeObjets();
        if (nom)
            choisitReleve(*nom, d, texteHauteurMire);
    });
}

void SessionReleve::OuvrirFichier(const QString &nomFichier, Dialogs &d,
                                  const QString &texteHauteurMire)
{
    ExecuteCommande(d, [&] {
        if (refuseSiOccupe(d))
            return;
        document_.creeObjets();
        // The path is made absolute so that it still names the same file if the working directory
        // changes.
        choisitReleve(QFileInfo(nomFichier).absoluteFilePath(), d, texteHauteurMire);
    });
}

void SessionReleve::choisitReleve(const QString &nomFichier, Dialogs &d,
                                  const QString &texteHauteurMire)
{
    document_.choisit(SourceReleve::FichierReleve, nomFichier);
    // The former view is dropped before loading. If the load fails, no view is set and redessine
    // does nothing; if it succeeds, profilDesTrous sets Vue::Profil.
    presentation_.setVue(std::nullopt);
    profilDesTrous(Vue::Profil, d, texteHauteurMire);
}

void SessionReleve::montreVue(Vue vue, Dialogs &d, const QString &texteHauteurMire)
{
    ExecuteCommande(d, [&] {
        if (DescriptionDe(vue).suit == SuiviVue::Profil)
            profilDesTrous(vue, d, texteHauteurMire);
        else
            vueDuFront(vue, d);
    });
}

void SessionReleve::profilDesTrous(Vue vue, Dialogs &d, const QString &texteHauteurMire)
{
    // The profile must be worked out before charge, after which a survey just loaded could not be
    // told from one already held, and before MiseajourdesCbox, which blanks both selectors.
    PresentationReleve &p = presentation_;
    // Back from another view, the front and the profile chosen stay; a survey just loaded
    // starts at its first profile.
    const int choisi = document_.ReleveCharge() ? p.profilChoisi() : 1;
    if (!document_.charge(texteHauteurMire, d)) {
        d.message(M4);
        return;
    }
    const TReleve &r = *document_.Releve();
    p.MiseajourdesCbox();
    // MiseajourdesCbox lists the holes of the first front only. If profiles 1 to 3 are on front 1
    // and 4 to 6 on front 2, choisi = 5 needs the hole list made again for front 2, whereas choisi
    // = 2 does not.
    if (const int front = r.ProfilTrous[choisi].NumeroFront; front != r.ProfilTrous[1].NumeroFront)
        p.MiseajourCboxnumProfil(front);
    // Comes before montreEnTete, which formats the survey's date.
    document_.dateDuJourSiAbsente();
    p.montrePlanDeTir();
    p.montreEnTete();
    p.montreVue(vue);
    // The index must be set before afficheProfilCourant, which draws and describes the profile it
    // designates.
    p.setIndexProfilCourant(choisi);
    p.afficheProfilCourant();
}

// The view changes even without a survey to show in it.
void SessionReleve::vueDuFront(Vue vue, Dialogs &d)
{
    presentation_.setVue(vue);
    if (!document_.ReleveCharge()) {
        d.message(M4);
        return;
    }
    presentation_.montreVue(vue);
}

// The profile of the hole clicked, shown as picking its front and hole in the selectors
// shows it.
void SessionReleve::ClicDessin(QPoint point, Dialogs &d)
{
    // An index of 0 means no hole lies under the point, and the click is ignored.
    if (const int i = presentation_.trouSous(point)) {
        const TProfil &p = document_.Releve()->ProfilTrous[i];
        ChoisitProfil(p.NumeroFront, p.NumeroTrou, d);
    }
}

bool SessionReleve::TransfertKorvane(Dialogs &d)
{
    document_.creeObjets();
    // Refused only when both hold: the memory is taken and transferred data waits. Either one
    // alone lets the transfer open.
    if (!document_.MemoireLibre() && document_.DonneesTransferees()) {
        d.message(M3);
        return false;
    }
    document_.ouvreTransfert();
    return true;
}

void SessionReleve::Enregistrer(Dialogs &d)
{
    ExecuteCommande(d, [&] { document_.enregistrer(d); });
}

void SessionReleve::EnregistrerSous(Dialogs &d)
{
    ExecuteCommande(d, [&] {
        // The save dialog is reached only if releveARetenir agrees.
        if (document_.releveARetenir(d))
            document_.enregistrerSous(d);
    });
}

bool SessionReleve::Fermer(Dialogs &d)
{
    // Starts as false, so a close that is interrupted before fermer returns is reported as not
    // done.
    bool ferme = false;
    ExecuteCommande(d, [&] { ferme = fermer(d); });
    return ferme;
}

// "Annuler", a cancelled save dialog or a failed save keep everything as it was.
bool SessionReleve::fermer(Dialogs &d)
{
    if (!document_.Releve())
        return true;
    // The question is asked only for a loaded survey with unsaved changes. "Oui" goes on only if
    // the save succeeds, and "Non" goes on without saving.
    if (document_.ReleveCharge() && !document_.ReleveEnregistre()) {
        const Reponse reponse = d.question(Q2);
        if (reponse == Reponse::Annuler ||
            (reponse == Reponse::Oui && !document_.enregistreAvantFermeture(d)))
            return false;
    }
    // A scan being read belongs to the survey closed: none of it may land on the next one.
    lectureScan_.annule();
    document_.vide();
    presentation_.efface();
    return true;
}

bool SessionReleve::peutQuitter(Dialogs &d)
{
    // With nothing to lose the program may stop at once, without closing the survey; otherwise
    // Fermer asks the question and its answer decides.
    if (!document_.Releve() || !document_.ReleveCharge() || document_.ReleveEnregistre())
        return true;
    return Fermer(d);
}

void SessionReleve::ChargerFichierVantrel(Dialogs &d)
{
    ExecuteCommande(d, [&] {
        if (refuseSiOccupe(d))
            return;
        const std::optional<QString> nom = d.openFile();
        document_.creeObjets();
        if (!nom)
            return;
        // Only the source is recorded here, unlike in choisitReleve. The file is loaded by
        // profilDesTrous, through document_.charge, when a profile view is next asked for.
        document_.choisit(SourceReleve::FichierVantrel, *nom);
        presentation_.setVue(std::nullopt);
    });
}

void SessionReleve::EnregistrerSousFormatVantrel(Dialogs &d)
{
    ExecuteCommande(d, [&] { document_.exporteVantrel(d); });
}

void SessionReleve::ImporterForages(Dialogs &d)
{
    ExecuteCommande(d, [&] { document_.importeForages(d); });
}

void SessionReleve::AssocierScan(Dialogs &d)
{
    ExecuteCommande(d, [&] {
        // lanceLectureScan dereferences the survey, so one must be loaded before a scan is chosen.
        if (!document_.ReleveCharge()) {
            d.message(M4);
            return;
        }
        const std::optional<QString> nom = d.openFileTypes(FiltreScans);
        if (!nom)
            return;
        // Without a georeference the scan can only be in the instrument's frame.
        const bool site = GeoreferenceDe(document_.parametres()).definie &&
                          d.confirmation(QStringLiteral(
                              "Le scan est-il en coordonnées du chantier (est, nord, altitude) ?\n"
                              "Répondez « Non » s'il est dans le repère de la station."));
        // Nothing is associated yet: the document changes in scanLu, once the read has succeeded.
        lanceLectureScan({*nom, site ? RepereScan::Site : RepereScan::Station}, Usage::Associer);
    });
}

void SessionReleve::RetirerScan(Dialogs &d)
{
    ExecuteCommande(d, [&] {
        // The read is stopped first, as one finishing later would hand its faces to a survey whose
        // scan has just been removed.
        lectureScan_.annule();
        document_.retireScan();
    });
}

void SessionReleve::suitModification()
{
    if (!document_.ReleveCharge())
        return;
    const std::map<int, Boite> corridors = CorridorsDuScan(*document_.Releve());
    const Georeference g = GeoreferenceDe(document_.parametres());
    // A read under way for the survey as it was starts again, for what it was started for.
    if (lectureScan_.enCours()) {
        // An edit that leaves both the corridors and the georeference equal to those recorded at
        // the start lets the read run on, since its result still fits the survey.
        if (corridors != corridorsLance_ || g != georeferenceLancee_)
            lanceLectureScan(associationLancee_, usageScan_);
    } else if (document_.scanALire())
        lanceLectureScan(*document_.scan(), Usage::Placer);
}

void SessionReleve::lanceLectureScan(const AssociationScan &association, Usage usage)
{
    // Recorded before the read starts, for suitModification to compare with and scanLu to act on.
    // On a restart, association refers to associationLancee_ itself, so that assignment changes
    // nothing.
    usageScan_ = usage;
    associationLancee_ = association;
    corridorsLance_ = CorridorsDuScan(*document_.Releve());
    georeferenceLancee_ = GeoreferenceDe(document_.parametres());
    lectureScan_.lance(association, *document_.Releve(), GeoreferenceDe(document_.parametres()));
    emit lectureScan(true);
}

void SessionReleve::scanLu(const AssociationScan &association, const FaceScanneeReleve &lu)
{
    emit lectureScan(false);
    // A scan that reaches no front is an error, one that misses some fronts only a notice, and one
    // that reaches them all says nothing.
    if (lu.faces.vide())
        emit echecScan(QStringLiteral("Le scan « %1 » ne couvre aucun front du relevé : vérifiez "
                                      "son repère et la géoréférence de la station.")
                           .arg(QDir::toNativeSeparators(association.fichier)));
    else if (!lu.frontsNonAtteints.empty())
        emit avisScan(MessageFrontsNonAtteints(association.fichier, lu.frontsNonAtteints));
    // This runs even after the error above, so a scan covering no front is still passed to the
    // document. Associer is for a scan the user has just chosen, Placer for one the survey already
    // names.
    if (usageScan_ == Usage::Associer)
        document_.associeScan(association, lu);
    else
        document_.placeFaces(association, lu);
}

void SessionReleve::Annuler(Dialogs &d)
{
    ExecuteCommande(d, [&] { document_.pile().undo(); });
}

void SessionReleve::Retablir(Dialogs &d)
{
    ExecuteCommande(d, [&] { document_.pile().redo(); });
}

void SessionReleve::modifieReleve(const QString &nom,
                                  const std::function<void(TReleve &)> &changement, Dialogs &d)
{
    ExecuteCommande(d, [&] { document_.modifieReleve(nom, changement); });
}

void SessionReleve::selectionneFront(const QString &texteFront, Dialogs &d)
{
    PresentationReleve &p = presentation_;
    // The selector's text is shown even without a survey, and before frontChoisi() is asked for
    // the front.
    p.montreFront(texteFront);
    if (!document_.ReleveCharge())
        return;
    ExecuteCommande(d, [&] { p.choisitFront(p.frontChoisi()); });
}

void SessionReleve::selectionneProfil(const QString &texteProfil, Dialogs &d)
{
    PresentationReleve &p = presentation_;
    p.setTexteProfil(texteProfil);
    if (!document_.ReleveCharge())
        return;
    ExecuteCommande(d, [&] {
        // The conversion is made inside ExecuteCommande, so a text that is not a number fails
        // within the command. An unknown hole leaves the view and the current profile as they
        // were.
        const int i = p.indexProfil(p.frontChoisi(), StrToInt(texteProfil));
        if (i == 0) {
            d.message(ProfilInexistant);
            return;
        }
        // The map and the top view give way to the profile picked, whose fields then take
        // what is typed.
        if (!p.VueProfilActive())
            p.montreVue(Vue::Profil);
        p.setIndexProfilCourant(i);
        p.afficheProfilCourant();
    });
}

void SessionReleve::ChoisitProfil(int front, int trou, Dialogs &d)
{
    // The front must come first, because selecting it rebuilds the hole list and shows its first
    // hole. For front 2, hole 3, the selector may show hole 1 for a moment before 3 replaces it;
    // in the other order, 3 would be lost.
    presentation_.montre({{ChampAffiche::Front, IntToStr(front)}});
    selectionneFront(IntToStr(front), d);
    presentation_.montre({{ChampAffiche::Profil, IntToStr(trou)}});
    selectionneProfil(IntToStr(trou), d);
}

} // namespace talvex
