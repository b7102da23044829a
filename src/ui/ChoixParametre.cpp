/*
 * Ties a selector to one numeric blast parameter by using the entry's index as the value: the
 * third text stands for 2. `montre` selects the entry in force, default included, and `choisit`
 * commits the user's pick.
 */
#include "ui/ChoixParametre.h"

#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"

namespace talvex
{

ChoixParametre::ChoixParametre(const char *nom, std::optional<double> ParametresTir::*valeur,
                               const QStringList &textes, SessionReleve &session, Dialogs &dialogs,
                               QWidget *parent)
    : QComboBox(parent), valeur_(valeur), session_(session), dialogs_(dialogs)
{
    setObjectName(QString::fromLatin1(nom));
    setToolTip(InfoBulleParametre(DescriptionDe(valeur)));
    addItems(textes);
    montre();
    connect(&session_.document(), &DocumentTir::parametresChange, this, &ChoixParametre::montre);
    // The user's choice only, never the program showing the value held.
    connect(this, &QComboBox::activated, this, &ChoixParametre::choisit);
}

void ChoixParametre::montre()
{
    const ParametresTir &p = session_.document().parametres();
    // With neither a value nor a default, the first entry is selected.
    setCurrentIndex(static_cast<int>(ValeurEffective(p, DescriptionDe(valeur_)).value_or(0)));
}

void ChoixParametre::choisit(int index)
{
    const ParametresTir &p = session_.document().parametres();
    // `activated` also fires when the current entry is picked again. Picking the default while the
    // parameter is unset therefore leaves it unset.
    if (index == static_cast<int>(ValeurEffective(p, DescriptionDe(valeur_)).value_or(0)))
        return;
    ExecuteCommande(dialogs_, [&] {
        session_.document().modifieParametre(valeur_, static_cast<double>(index));
    });
    // Puts the selector back on the value held if the choice was refused.
    montre();
}

} // namespace talvex
