#include "files/ChargementReleve.h"
#include "files/ContenuFichier.h"
#include "files/FichierParametres.h"
#include "files/LectureForages.h"
#include "files/LectureSequence.h"
#include "format/ErreurConversion.h"
#include "session/DocumentTir.h"

#include <QDir>
#include <QFileInfo>

namespace talvex
{

bool DocumentTir::charge(const QString &texteHauteurMire, Dialogs &d)
{
    if (ReleveCharge() || !Releve_)
        return ReleveCharge();
    const SourceReleve source = DonneesTransferees() ? SourceReleve::Transfert : this->source();
    if (source == SourceReleve::Aucune)
        return false;
    videForages();
    ResultatChargement lu;
    try {
        lu = litSource(texteHauteurMire);
    } catch (...) {
        abandonneChargement();
        throw;
    }
    pile_.clear();
    // What came with the survey is taken before the survey counts as loaded: nothing shown
    // is drawn again for it. It is told in one box rather than one box each.
    QStringList annonces{chargeParametresAssocies(), chargeForagesAssocies(),
                         chargeSequenceAssociee(), chargeScanAssocie()};
    annonces.removeAll(QString());
    // A survey file read as it is has nothing to save; any other source has.
    setEtat(EtatCharge(source, lu.format == FormatReleve::Releve));
    if (EstEcrit(etat_))
        emit fichierReleveUtilise(nomSource_);
    for (const QString &avertissement : lu.avertissements)
        d.message(avertissement);
    if (!annonces.isEmpty())
        d.annonce(annonces.join(QLatin1Char('\n')));
    emit releveModifie();
    return true;
}

ResultatChargement DocumentTir::litSource(const QString &texteHauteurMire)
{
    if (DonneesTransferees())
        return litInstrument(*texteRecu_, texteHauteurMire);
    if (!SourceFichierReleve())
        return ChargeReleve(nomSource_, FormatReleve::Echange, *Releve_, format_);
    // "Ouvrir relevé" also opens an instrument's text kept in a file, read as if received:
    // no survey file holds it yet. Anything else is read as a survey file.
    const QByteArray contenu = ContenuFichier(nomSource_);
    if (FormatDuContenu(nomSource_, contenu) == FormatReleve::Instrument)
        return litInstrument(contenu, texteHauteurMire);
    return ChargeContenuReleve(contenu, nomSource_, FormatReleve::Releve, *Releve_, format_);
}

ResultatChargement DocumentTir::litInstrument(const QByteArray &texte,
                                              const QString &texteHauteurMire)
{
    ReleveBrut_->initialise();
    return ChargeContenuReleve(texte, QString(), FormatReleve::Instrument, *Releve_, format_,
                               texteHauteurMire, ReleveBrut_.get());
}

// A source that cannot be read leaves nothing held: no name a save could write over, no
// half-read profiles. Received text stays, so that another target height can be tried.
void DocumentTir::abandonneChargement()
{
    Releve_->initialise();
    if (DonneesTransferees())
        return;
    nomSource_.clear();
    setEtat(EtatDocument::Libre);
}

// The parameters file beside a survey file comes with it; without one, or with one that cannot
// be used (told), the survey takes the parameters last used.
QString DocumentTir::chargeParametresAssocies()
{
    ParametresTir lus = parametresMemorises_;
    QString annonce;
    const bool fichier = !DonneesTransferees() && source() != SourceReleve::Aucune;
    const QString nom = fichier ? NomParametresAssocie(nomSource_) : QString();
    if (fichier && QFileInfo(nom).isFile()) {
        const QString affiche = QDir::toNativeSeparators(nom);
        try {
            // Read apart: the compiler may build a returned value in the variable assigned,
            // and a refused file must leave the last used untouched.
            const ParametresTir fichier = ChargementParametres(nom);
            lus = fichier;
            annonce =
                QStringLiteral("Paramètres de tir chargés avec le relevé : « %1 ».").arg(affiche);
        } catch (const ErreurConversion &e) {
            annonce = QStringLiteral("Les paramètres de tir de « %1 » n'ont pas été chargés ; "
                                     "ceux utilisés en dernier restent en vigueur. %2")
                          .arg(affiche, e.message());
        }
    }
    restaureParametres(lus);
    // The planned burden's field shows the survey's, whatever it showed before.
    emit banquettePrevueChange(BanquettePrevue());
    return annonce;
}

// The track file beside a survey file comes with it. One that cannot be used is told and
// left aside: the survey is loaded all the same.
QString DocumentTir::chargeForagesAssocies()
{
    if (DonneesTransferees() || source() == SourceReleve::Aucune)
        return {};
    const QString nom = NomForagesAssocie(nomSource_);
    if (!QFileInfo(nom).isFile())
        return {};
    const QString affiche = QDir::toNativeSeparators(nom);
    try {
        restaureForages(ChargementForages(nom, *Releve_, format_));
    } catch (const ErreurConversion &e) {
        return QStringLiteral("Les forages de « %1 » n'ont pas été chargés. %2")
            .arg(affiche, e.message());
    }
    return QStringLiteral("Forages chargés avec le relevé : « %1 », %2 trou(s).")
        .arg(affiche)
        .arg(forages_.trous.size());
}

// The per-hole firing times beside a survey file come with it; a faulty file is told and left
// aside, the sequence's rule then giving every time.
QString DocumentTir::chargeSequenceAssociee()
{
    retards_.clear();
    if (DonneesTransferees() || source() == SourceReleve::Aucune)
        return {};
    const QString nom = NomSequenceAssocie(nomSource_);
    if (!QFileInfo(nom).isFile())
        return {};
    const QString affiche = QDir::toNativeSeparators(nom);
    try {
        retards_ = ChargementSequence(nom, format_);
    } catch (const ErreurConversion &e) {
        return QStringLiteral("Les retards de « %1 » n'ont pas été chargés. %2")
            .arg(affiche, e.message());
    }
    return QStringLiteral("Retards chargés avec le relevé : « %1 », %2 trou(s).")
        .arg(affiche)
        .arg(retards_.size());
}

// The scan beside a survey file is read once the survey is shown (scanALire); a scan moved or
// gone is told, its association kept so that a save keeps it for when it is back.
QString DocumentTir::chargeScanAssocie()
{
    restaureScan({});
    if (DonneesTransferees() || source() != SourceReleve::FichierReleve)
        return {};
    const QString nom = NomAssociationScan(nomSource_);
    if (!QFileInfo(nom).isFile())
        return {};
    try {
        restaureScan({ChargementAssociationScan(nomSource_), {}, false, {}, {}});
    } catch (const ErreurConversion &e) {
        return QStringLiteral("Le scan de « %1 » n'a pas été associé. %2")
            .arg(QDir::toNativeSeparators(nom), e.message());
    }
    const QString scan = QDir::toNativeSeparators(scan_.association->fichier);
    return QFileInfo(scan_.association->fichier).isFile()
               ? QStringLiteral("Scan de la face associé au relevé : « %1 ».").arg(scan)
               : QStringLiteral("Le scan associé au relevé, « %1 », est introuvable (déplacé ou "
                                "supprimé) : les faces des profils sont utilisées.")
                     .arg(scan);
}

bool DocumentTir::scanALire() const
{
    return scan_.association && (!scan_.lues || facesPerimees()) &&
           QFileInfo(scan_.association->fichier).isFile();
}

void DocumentTir::sauvegardeScan(const QString &nomFichier) const
{
    const QString nom = NomAssociationScan(nomFichier);
    if (scan_.association)
        EnregistrementAssociationScan(nomFichier, *scan_.association);
    else if (QFileInfo(nom).isFile())
        QFile::remove(nom);
}

void DocumentTir::videForages()
{
    if (forages_.vide())
        return;
    forages_ = {};
    emit foragesChange();
}

} // namespace talvex
