/*
 * Builds the French refusal shown when no profile carries the requested front number.
 */
#include "model/MessageFrontSansProfil.h"

namespace talvex
{

QString MessageFrontSansProfil(int numfront, const QString &suite)
{
    return QStringLiteral("Aucun profil du relevé ne porte le numéro de front %1 : %2.")
        .arg(numfront)
        .arg(suite);
}

} // namespace talvex
