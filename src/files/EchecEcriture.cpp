/*
 * Both overloads end in the same throw: the one taking an errno value has RaisonSysteme put it
 * into words, then calls the one taking text.
 */
#include "files/EchecEcriture.h"

#include "format/ErreurConversion.h"
#include "format/RaisonSysteme.h"

namespace talvex
{

void EchecEcriture(const QString &nomFichier, const QString &raison)
{
    throw ErreurConversion(
        QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2").arg(nomFichier, raison));
}

void EchecEcriture(const QString &nomFichier, int numeroErreur)
{
    EchecEcriture(nomFichier, RaisonSysteme(numeroErreur));
}

} // namespace talvex
