/*
 * Chooses the way to write from what CibleDe finds at the name: a device or pipe goes to
 * EcritureDirecte, anything else through a RemplacementFichier, filled by `ecrit` before `valide`
 * is called.
 */
#include "files/EcritureAtomique.h"

#include "files/CibleEcriture.h"
#include "files/EcritureDirecte.h"
#include "files/RemplacementFichier.h"

namespace talvex
{

void EcritureAtomique(const QString &nomFichier, const QByteArray &contenu)
{
    const CibleEcriture cible = CibleDe(nomFichier);
    if (cible.nature == CibleEcriture::Flux)
        return EcritureDirecte(nomFichier, cible.chemin, contenu);
    RemplacementFichier remplacement(nomFichier, cible);
    remplacement.ecrit(contenu);
    remplacement.valide();
}

} // namespace talvex
