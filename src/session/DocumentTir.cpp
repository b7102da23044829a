/*
 * Keeps one blast document from the choice of a source to its closing, and writes it to file.
 * Figures are made lazily: a change signal reaches perimeResultats(), which marks the context and
 * both shared computations out of date, and the next reader has them rebuilt. Whether the survey
 * is saved depends on two things read together, etat_ and the position of the undo stack. The save
 * commands all end in sauvegarde(), which moves both. creeObjets() has to run before vide() or a
 * save, as these use Releve_ without testing it.
 */
#include "session/DocumentTir.h"

#include "files/FichierParametres.h"
#include "files/SauvegardeReleve.h"
#include "files/SauvegardeReleveVantrel.h"
#include "format/DateTexte.h"
#include "session/EtapeForages.h"
#include "session/MessagesPrincipale.h"

#include <algorithm>

namespace talvex
{

using namespace MessagesPrincipale;

DocumentTir::DocumentTir(const FormatSettings &format, QObject *parent)
    : QObject(parent), format_(format),
      calculResultats_(*this,
                       [](const ContexteTir &c, int, const SuiviConception &s) {
                           return std::any(CalculResultats(c, s.arret));
                       }),
      calculConceptions_(*this, [](const ContexteTir &c, int front, const SuiviConception &s) {
          return std::any(CalculConception(c, front, s));
      })
{
    connect(&pile_, &QUndoStack::cleanChanged, this, &DocumentTir::etatChange);
    // Connected before any other code can reach this object. Qt calls slots in connection order,
    // so later listeners to these signals find the figures already marked out of date.
    for (auto signal : {&DocumentTir::releveModifie, &DocumentTir::foragesChange,
                        &DocumentTir::parametresChange, &DocumentTir::scanChange})
        connect(this, signal, this, &DocumentTir::perimeResultats);
}

DocumentTir::~DocumentTir() = default;

const ContexteTir &DocumentTir::contexte() const
{
    if (!contexteAJour_) {
        // Without a loaded survey Releve_ may be null or hold what a closed one left, so it is not
        // read.
        if (ReleveCharge())
            contexte_.remplace(*Releve_, parametres_, forages_, retards_, facesAJour());
        else
            contexte_ = ContexteTir();
        // Set only once the context is built: if remplace() throws, the next call builds it again.
        contexteAJour_ = true;
    }
    return contexte_;
}

const ResultatsTir &DocumentTir::resultats() const
{
    static const ResultatsTir aucun;
    return ReleveCharge() ? std::any_cast<const ResultatsTir &>(calculResultats_.attendu(0))
                          : aucun;
}

// The figures are computed anew when next asked for; then whoever reads them is told.
void DocumentTir::perimeResultats()
{
    contexteAJour_ = false;
    ++version_;
    calculResultats_.perime();
    calculConceptions_.perime();
    // Emitted last, so that a listener reading the figures at once gets them from the changed
    // survey.
    emit resultatsChange();
}

bool DocumentTir::ReleveEnregistre() const
{
    return EstEcrit(etat_) && pileAuReleveEnregistre();
}

// Track imports are steps of their own but leave the survey, and so its file, as they were.
bool DocumentTir::pileAuReleveEnregistre() const
{
    // The clean index is -1 when the saved state can no longer be reached. Otherwise the steps
    // between it and now are checked, whichever way they lie: saved at 3 and now at 5, or the
    // reverse, commands 3 and 4 must both be track imports.
    const int propre = pile_.cleanIndex();
    if (propre < 0)
        return false;
    for (int k = std::min(propre, pile_.index()); k < std::max(propre, pile_.index()); ++k)
        if (!dynamic_cast<const EtapeForages *>(pile_.command(k)))
            return false;
    return true;
}

void DocumentTir::setEtat(EtatDocument etat)
{
    etat_ = etat;
    emit etatChange();
}

void DocumentTir::recoitTransfert(const QByteArray &texte)
{
    texteRecu_ = texte;
}

void DocumentTir::oublieTransfert()
{
    // Reset, not emptied: an empty text that was received still counts as received.
    texteRecu_.reset();
}

void DocumentTir::creeObjets()
{
    if (!ReleveBrut_)
        ReleveBrut_ = std::make_unique<TReleveBrut>();
    if (!Releve_)
        Releve_ = std::make_unique<TReleve>();
}

void DocumentTir::choisit(SourceReleve source, const QString &nomFichier)
{
    nomSource_ = nomFichier;
    setEtat(source == SourceReleve::FichierReleve ? EtatDocument::ReleveChoisi
                                                  : EtatDocument::EchangeChoisi);
}

void DocumentTir::ouvreTransfert()
{
    if (MemoireLibre())
        setEtat(EtatDocument::TransfertOuvert);
}

// Free first: what listens to the tracks and the stack then draws no survey being closed.
void DocumentTir::vide()
{
    setEtat(EtatDocument::Libre);
    texteRecu_.reset();
    nomSource_.clear();
    pile_.clear();
    videForages();
    retards_.clear();
    restaureScan({});
    Releve_->initialise();
    emit releveModifie();
}

void DocumentTir::dateDuJourSiAbsente()
{
    if (Releve_->Date < JourDepuisDate(QDate(1900, 1, 1)))
        Releve_->Date = DateDuJour();
    // No signal is emitted for the date, so the context is marked out of date here.
    contexteAJour_ = false;
}

bool DocumentTir::releveARetenir(Dialogs &d) const
{
    if (ReleveCharge())
        return true;
    d.message(AucunReleve);
    return false;
}

void DocumentTir::enregistrer(Dialogs &d)
{
    if (!releveARetenir(d))
        return;
    // Refusing the confirmation does not cancel the save: it leads to the save dialog, as for a
    // survey without a name.
    if (!Releve_->NomReleve.isEmpty() && d.confirmation(Q1))
        sauvegarde(Releve_->NomReleve);
    else
        enregistrerSous(d);
}

bool DocumentTir::enregistrerSous(Dialogs &d)
{
    const std::optional<QString> nom = d.saveFile();
    if (nom)
        sauvegarde(*nom);
    // True means a name was chosen and the write succeeded, since a failed write throws before
    // this line.
    return nom.has_value();
}

bool DocumentTir::enregistreAvantFermeture(Dialogs &d)
{
    if (Releve_->NomReleve.isEmpty())
        return enregistrerSous(d);
    sauvegarde(Releve_->NomReleve);
    return true;
}

// The survey takes the new name only once it is written there; a failed write leaves
// it marked not saved, whatever it was before.
void DocumentTir::sauvegarde(const QString &nomFichier)
{
    try {
        SauvegardeReleve(*Releve_, nomFichier, format_);
        EnregistrementParametres(NomParametresAssocie(nomFichier), parametres_);
        sauvegardeScan(nomFichier);
    } catch (...) {
        // The source is kept and only the saved mark drops, for example RecuEcrit becomes
        // RecuModifie. ReleveEnregistre() is then false even if the undo stack is still at its
        // clean index.
        setEtat(EtatCharge(source(), false));
        throw;
    }
    Releve_->NomReleve = nomFichier;
    // The report names the file that now holds the survey.
    contexteAJour_ = false;
    pile_.setClean();
    setEtat(EtatCharge(source(), true));
    emit fichierReleveUtilise(nomFichier);
    emit releveEcrit(nomFichier);
}

void DocumentTir::exporteVantrel(Dialogs &d)
{
    if (!releveARetenir(d))
        return;
    if (const std::optional<QString> nom = d.saveFile()) {
        SauvegardeReleveVantrel(*Releve_, *nom, format_);
        Releve_->NomReleve = *nom;
        contexteAJour_ = false;
        emit etatChange(); // the caption names the file
        emit releveEcrit(*nom);
    }
}

} // namespace talvex
