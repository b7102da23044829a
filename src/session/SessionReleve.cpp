#include "session/SessionReleve.h"

#include "files/ChargementReleve.h"
#include "files/FichierParametres.h"
#include "files/SauvegardeReleve.h"
#include "files/SauvegardeReleveVantrel.h"
#include "format/NombreTexte.h"
#include "session/EtapeForages.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"
#include "views/DessinForages.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

#include <QFileInfo>

#include <algorithm>

namespace talvex
{

using namespace MessagesPrincipale;

SessionReleve::SessionReleve(const FormatSettings &format, Canvas &dessin,
                             SourceTransfert &transfert, QObject *parent)
    : QObject(parent), format_(format), dessin_(dessin), transfert_(transfert)
{
    connect(&pile_, &QUndoStack::cleanChanged, this, &SessionReleve::etatChange);
    // Connected first, so that every window reading the results after a change gets new ones.
    for (auto signal : {&SessionReleve::releveModifie, &SessionReleve::foragesChange,
                        &SessionReleve::parametresChange})
        connect(this, signal, this, [this] { resultats_.reset(); });
}

const ResultatsTir &SessionReleve::resultats() const
{
    if (!resultats_)
        resultats_ =
            ReleveCharge_ ? CalculResultats(*Releve_, parametres_, forages_) : ResultatsTir{};
    return *resultats_;
}

SessionReleve::~SessionReleve() = default;

const TProfil *SessionReleve::profilCourant() const
{
    if (!ReleveCharge_ || IndexProfilCourant_ < 1 || IndexProfilCourant_ > CapaciteListe)
        return nullptr;
    return &Releve_->ProfilTrous[IndexProfilCourant_];
}

bool SessionReleve::ReleveEnregistre() const
{
    return fichierAJour_ && pileAuReleveEnregistre();
}

// Track imports are steps of their own but leave the survey, and so its file, as they were.
bool SessionReleve::pileAuReleveEnregistre() const
{
    const int propre = pile_.cleanIndex();
    if (propre < 0)
        return false;
    for (int k = std::min(propre, pile_.index()); k < std::max(propre, pile_.index()); ++k)
        if (!dynamic_cast<const EtapeForages *>(pile_.command(k)))
            return false;
    return true;
}

void SessionReleve::setVue(VueActive vue)
{
    if (vue_ == vue)
        return;
    vue_ = vue;
    emit vueChange(vue);
}

void SessionReleve::setSource(SourceReleve source)
{
    source_ = source;
    emit etatChange();
}

void SessionReleve::creeObjetsReleve()
{
    if (!ReleveBrut_)
        ReleveBrut_ = std::make_unique<TReleveBrut>();
    if (!Releve_)
        Releve_ = std::make_unique<TReleve>();
}

bool SessionReleve::refuseSiOccupe(Dialogs &d)
{
    if (MemoireLibre_)
        return false;
    d.message(ReleveEnregistre() ? M1 : M2);
    return true;
}

void SessionReleve::OuvrirReleve(Dialogs &d, const QString &texteHauteurMire)
{
    ExecuteCommande(d, [&] {
        if (refuseSiOccupe(d))
            return;
        const std::optional<QString> nom = d.openFile();
        creeObjetsReleve();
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
        creeObjetsReleve();
        choisitReleve(QFileInfo(nomFichier).absoluteFilePath(), d, texteHauteurMire);
    });
}

void SessionReleve::choisitReleve(const QString &nomFichier, Dialogs &d,
                                  const QString &texteHauteurMire)
{
    nomSource_ = nomFichier;
    ReleveCharge_ = false;
    setSource(SourceReleve::FichierReleve);
    setVue(VueActive::Aucune);
    MemoireLibre_ = false;
    profilDesTrous(d, texteHauteurMire);
}

void SessionReleve::ProfilDesTrous(Dialogs &d, const QString &texteHauteurMire)
{
    ExecuteCommande(d, [&] { profilDesTrous(d, texteHauteurMire); });
}

void SessionReleve::profilDesTrous(Dialogs &d, const QString &texteHauteurMire)
{
    // Back from another view, the front and the profile chosen stay; a survey just loaded
    // starts at its first profile.
    const int choisi = ReleveCharge_ ? profilChoisi() : 1;
    chargeSource(d, texteHauteurMire);
    if (!ReleveCharge_) {
        d.message(M4);
        return;
    }
    MiseajourdesCbox();
    if (const int front = Releve_->ProfilTrous[choisi].NumeroFront;
        front != Releve_->ProfilTrous[1].NumeroFront)
        MiseajourCboxnumProfil(front);
    Miseajourdeseditbox();
    montreVueProfil();
    setIndexProfilCourant(choisi);
    afficheProfilCourant();
    emit releveModifie();
}

// The first source in the order transfer, survey file, exchange file.
void SessionReleve::chargeSource(Dialogs &d, const QString &texteHauteurMire)
{
    if (ReleveCharge_ || !Releve_)
        return;
    if (!transfert_.DonneesTransferees() && source_ != SourceReleve::FichierReleve &&
        source_ != SourceReleve::FichierVantrel)
        return;
    videForages();
    QStringList avertissements;
    try {
        avertissements = litSource(texteHauteurMire);
    } catch (...) {
        abandonneChargement();
        throw;
    }
    ReleveCharge_ = true;
    // A survey file read as it is has nothing to save; any other source has.
    fichierAJour_ = source_ == SourceReleve::FichierReleve;
    pile_.clear();
    emit etatChange();
    if (fichierAJour_)
        emit fichierReleveUtilise(nomSource_);
    for (const QString &avertissement : avertissements)
        d.message(avertissement);
    // What came with the survey, told in one box rather than one box each.
    QStringList annonces{chargeParametresAssocies(), chargeForagesAssocies()};
    annonces.removeAll(QString());
    if (!annonces.isEmpty())
        d.annonce(annonces.join(QLatin1Char('\n')));
}

QStringList SessionReleve::litSource(const QString &texteHauteurMire)
{
    if (transfert_.DonneesTransferees()) {
        ReleveBrut_->initialise();
        ChargeContenuReleve(transfert_.TexteTransfere(), QString(), FormatReleve::Instrument,
                            *Releve_, format_, texteHauteurMire, ReleveBrut_.get());
        setSource(SourceReleve::Transfert);
        return {};
    }
    const FormatReleve format =
        source_ == SourceReleve::FichierReleve ? FormatReleve::Releve : FormatReleve::Echange;
    return ChargeReleve(nomSource_, format, *Releve_, format_).avertissements;
}

// A source that cannot be read leaves nothing held: no name a save could write over, no
// half-read profiles. Received text stays, so that another target height can be tried.
void SessionReleve::abandonneChargement()
{
    Releve_->initialise();
    if (transfert_.DonneesTransferees())
        return;
    MemoireLibre_ = true;
    nomSource_.clear();
    setSource(SourceReleve::Aucune);
}

void SessionReleve::VueDeDessus(Dialogs &d)
{
    ExecuteCommande(d, [&] { vueDeDessus(d); });
}

void SessionReleve::vueDeDessus(Dialogs &d)
{
    setVue(VueActive::Dessus);
    if (!ReleveCharge_) {
        d.message(M4);
        return;
    }
    montre({{QStringLiteral("Label11"), QStringLiteral("Détail relevé")}});
    dessineDessus();
}

void SessionReleve::dessineDessus()
{
    DessineVuededessus(dessin_, *Releve_, StrToInt(texteFront_));
    if (!forages_.vide())
        DessineForagesDessus(dessin_, *Releve_, StrToInt(texteFront_), forages_);
    montreDetailsFront(StrToInt(texteFront_));
}

void SessionReleve::montreDetailsFront(int front)
{
    const QStringList lignes = AfficheDonneesVuedeDessus(*Releve_, front, format_);
    montre({{QStringLiteral("MemoProfil"), lignes.join(QLatin1Char('\n'))}});
}

void SessionReleve::montreVueProfil()
{
    setVue(VueActive::Profil);
    montre({{QStringLiteral("Label11"), QStringLiteral("Détail Profil")}});
}

bool SessionReleve::TransfertKorvane(Dialogs &d)
{
    creeObjetsReleve();
    if (MemoireLibre_) {
        MemoireLibre_ = false;
        emit etatChange();
    } else if (transfert_.DonneesTransferees()) {
        d.message(M3);
        return false;
    }
    return true;
}

void SessionReleve::Enregistrer(Dialogs &d)
{
    ExecuteCommande(d, [&] { enregistrer(d); });
}

void SessionReleve::EnregistrerSous(Dialogs &d)
{
    ExecuteCommande(d, [&] {
        if (releveARetenir(d))
            enregistrerSous(d);
    });
}

// Only a loaded survey is written: the objects may hold the leftovers of a closed one.
bool SessionReleve::releveARetenir(Dialogs &d)
{
    if (ReleveCharge_)
        return true;
    d.message(AucunReleve);
    return false;
}

void SessionReleve::enregistrer(Dialogs &d)
{
    if (!releveARetenir(d))
        return;
    if (!Releve_->NomReleve.isEmpty() && d.confirmation(Q1))
        sauvegarde(Releve_->NomReleve);
    else
        enregistrerSous(d);
}

bool SessionReleve::enregistrerSous(Dialogs &d)
{
    const std::optional<QString> nom = d.saveFile();
    if (nom)
        sauvegarde(*nom);
    return nom.has_value();
}

// The survey takes the new name only once it is written there; a failed write leaves
// it marked not saved, whatever it was before.
void SessionReleve::sauvegarde(const QString &nomFichier)
{
    try {
        SauvegardeReleve(*Releve_, nomFichier, format_);
        EnregistrementParametres(NomParametresAssocie(nomFichier), parametres_);
    } catch (...) {
        fichierAJour_ = false;
        emit etatChange();
        throw;
    }
    Releve_->NomReleve = nomFichier;
    fichierAJour_ = true;
    pile_.setClean();
    emit etatChange();
    emit fichierReleveUtilise(nomFichier);
}

bool SessionReleve::Fermer(Dialogs &d)
{
    bool ferme = false;
    ExecuteCommande(d, [&] { ferme = fermer(d); });
    return ferme;
}

// "Annuler", a cancelled save dialog or a failed save keep everything as it was.
bool SessionReleve::fermer(Dialogs &d)
{
    if (!Releve_)
        return true;
    if (ReleveCharge_ && !ReleveEnregistre()) {
        const Reponse reponse = d.question(Q2);
        if (reponse == Reponse::Annuler ||
            (reponse == Reponse::Oui && !enregistreAvantFermeture(d)))
            return false;
    }
    FermetureFichier();
    return true;
}

// A survey without a name goes through the save dialog, one with a name is written there.
bool SessionReleve::enregistreAvantFermeture(Dialogs &d)
{
    if (Releve_->NomReleve.isEmpty())
        return enregistrerSous(d);
    sauvegarde(Releve_->NomReleve);
    return true;
}

void SessionReleve::FermetureFichier()
{
    MemoireLibre_ = true;
    fichierAJour_ = false;
    transfert_.setDonneesTransferees(false);
    source_ = SourceReleve::Aucune;
    ReleveCharge_ = false;
    nomSource_.clear();
    pile_.clear();
    videForages();
    InitialiseCanvas(dessin_);
    InitialiseCbox();
    Releve_->initialise();
    emit etatChange();
    emit releveModifie();
}

bool SessionReleve::peutQuitter(Dialogs &d)
{
    if (!Releve_ || !ReleveCharge_ || ReleveEnregistre())
        return true;
    return Fermer(d);
}

void SessionReleve::ChargerFichierVantrel(Dialogs &d)
{
    ExecuteCommande(d, [&] {
        if (refuseSiOccupe(d))
            return;
        const std::optional<QString> nom = d.openFile();
        creeObjetsReleve();
        if (!nom)
            return;
        nomSource_ = *nom;
        ReleveCharge_ = false;
        setSource(SourceReleve::FichierVantrel);
        setVue(VueActive::Aucune);
        MemoireLibre_ = false;
    });
}

void SessionReleve::EnregistrerSousFormatVantrel(Dialogs &d)
{
    ExecuteCommande(d, [&] {
        if (!releveARetenir(d))
            return;
        if (const std::optional<QString> nom = d.saveFile()) {
            SauvegardeReleveVantrel(*Releve_, *nom, format_);
            Releve_->NomReleve = *nom;
            emit etatChange(); // the caption names the file
        }
    });
}

void SessionReleve::Annuler(Dialogs &d)
{
    ExecuteCommande(d, [&] { pile_.undo(); });
}

void SessionReleve::Retablir(Dialogs &d)
{
    ExecuteCommande(d, [&] { pile_.redo(); });
}

} // namespace talvex
