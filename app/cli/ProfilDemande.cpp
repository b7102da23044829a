/*
 * Resolves --profil to a checked index; ProfilDemande returns a reference into `releve`, valid
 * only as long as the survey lives.
 */
#include "ProfilDemande.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "model/Parcours.h"

namespace talvex
{

TProfil &ProfilDemande(TReleve &releve, const ArgumentsCli &arguments)
{
    return releve.ProfilTrous[IndexProfilDemande(releve, arguments)];
}

int IndexProfilDemande(const TReleve &releve, const ArgumentsCli &arguments)
{
    const QString texte = arguments.option(QStringLiteral("--profil"));
    if (texte.isEmpty())
        throw ErreurConversion(QStringLiteral("--profil N est attendu"));
    const int index = StrToInt(texte);
    const int dernier = DernierProfilParFront(releve);
    // The range is tested before the profile is read, which keeps the index within bounds. A slot
    // whose NumeroFront is 0 counts as absent.
    if (index < 1 || index > dernier || releve.ProfilTrous[index].NumeroFront == 0)
        throw ErreurConversion(
            QStringLiteral("profil %1 absent du relevé (1 à %2)").arg(index).arg(dernier));
    return index;
}

} // namespace talvex
