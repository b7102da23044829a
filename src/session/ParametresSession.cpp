#include "files/FichierParametres.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "session/EtapeParametres.h"
#include "session/SessionReleve.h"

#include <QDir>
#include <QFileInfo>

namespace talvex
{

void SessionReleve::modifieParametres(const QString &nom, const ParametresTir &nouveaux)
{
    if (nouveaux == parametres_)
        return;
    // Without a survey there is nothing to save them with: they are only remembered.
    if (!ReleveCharge_) {
        restaureParametres(nouveaux);
        return;
    }
    pile_.push(new EtapeParametres(*this, nom, parametres_, nouveaux));
}

void SessionReleve::modifieParametre(std::optional<double> ParametresTir::*valeur,
                                     std::optional<double> nouvelle)
{
    ParametresTir p = parametres_;
    p.*valeur = nouvelle;
    modifieParametres(DescriptionDe(valeur).libelle, p);
}

void SessionReleve::setParametresMemorises(const ParametresTir &p)
{
    parametresMemorises_ = p;
    if (!ReleveCharge_)
        restaureParametres(p);
}

void SessionReleve::restaureParametres(const ParametresTir &p)
{
    const bool banquette = p.banquettePrevue != parametres_.banquettePrevue;
    parametres_ = p;
    parametresMemorises_ = p;
    redessineParametres();
    emit parametresChange();
    if (banquette) {
        montreBanquettePrevue();
        emit banquettePrevueChange(BanquettePrevue());
    }
}

// Only the drawings read the parameters: the planned burden's colours, the map's bands and
// stemming. The fields and selectors stay as they are.
void SessionReleve::redessineParametres()
{
    if (VueCarteActive() && ReleveCharge_) {
        dessineCarte();
    } else if (VueProfilActive() && releveEnCours()) {
        dessineImageProfil();
    }
}

void SessionReleve::montreBanquettePrevue()
{
    montre({{QStringLiteral("EdtBanquettePrevue"), FloatToStrF(BanquettePrevue(), 3, 2, format_)}});
}

// The parameters file beside a survey file comes with it; without one, or with one that cannot
// be used (told), the survey takes the parameters last used. Returns what to tell, or nothing.
QString SessionReleve::chargeParametresAssocies()
{
    parametres_ = parametresMemorises_;
    QString annonce;
    const bool fichier =
        source_ == SourceReleve::FichierReleve || source_ == SourceReleve::FichierVantrel;
    const QString nom = fichier ? NomParametresAssocie(nomSource_) : QString();
    if (fichier && QFileInfo(nom).isFile()) {
        const QString affiche = QDir::toNativeSeparators(nom);
        try {
            parametres_ = ChargementParametres(nom);
            annonce =
                QStringLiteral("Paramètres de tir chargés avec le relevé : « %1 ».").arg(affiche);
        } catch (const ErreurConversion &e) {
            annonce = QStringLiteral("Les paramètres de tir de « %1 » n'ont pas été chargés ; "
                                     "ceux utilisés en dernier restent en vigueur. %2")
                          .arg(affiche, e.message());
        }
    }
    parametresMemorises_ = parametres_;
    montreBanquettePrevue();
    emit parametresChange();
    emit banquettePrevueChange(BanquettePrevue());
    return annonce;
}

} // namespace talvex
