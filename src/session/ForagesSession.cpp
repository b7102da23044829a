#include "files/LectureForages.h"
#include "format/ErreurConversion.h"
#include "session/EtapeForages.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"
#include "session/SessionReleve.h"
#include "views/DessinForages.h"

#include <QDir>
#include <QFileInfo>

namespace talvex
{

void SessionReleve::ImporterForages(Dialogs &d)
{
    ExecuteCommande(d, [&] {
        if (!ReleveCharge_) {
            d.message(MessagesPrincipale::M4);
            return;
        }
        const std::optional<QString> nom = d.openFileTypes(FiltreForages);
        if (!nom)
            return;
        // Read whole before anything changes: a faulty line leaves the tracks held as they are.
        Forages lus = ChargementForages(*nom, *Releve_, format_);
        pile_.push(new EtapeForages(*this, forages_, std::move(lus)));
    });
}

void SessionReleve::restaureForages(const Forages &forages)
{
    forages_ = forages;
    redessine();
    emit foragesChange();
}

// The track file beside a survey file comes with it. One that cannot be used is told and
// left aside: the survey is loaded all the same. Returns what to tell, or nothing.
QString SessionReleve::chargeForagesAssocies()
{
    if (source_ != SourceReleve::FichierReleve && source_ != SourceReleve::FichierVantrel)
        return {};
    const QString nom = NomForagesAssocie(nomSource_);
    if (!QFileInfo(nom).isFile())
        return {};
    const QString affiche = QDir::toNativeSeparators(nom);
    try {
        forages_ = ChargementForages(nom, *Releve_, format_);
    } catch (const ErreurConversion &e) {
        return QStringLiteral("Les forages de « %1 » n'ont pas été chargés. %2")
            .arg(affiche, e.message());
    }
    emit foragesChange();
    return QStringLiteral("Forages chargés avec le relevé : « %1 », %2 trou(s).")
        .arg(affiche)
        .arg(forages_.trous.size());
}

void SessionReleve::videForages()
{
    if (forages_.vide())
        return;
    forages_ = {};
    emit foragesChange();
}

void SessionReleve::dessineForageCourant()
{
    if (const ForageMesure *forage = forages_.du(courant()))
        DessineForageProfil(dessin_, courant(), *forage);
}

} // namespace talvex
