#pragma once

#include <QString>

namespace talvex
{

// The main window's refusals and questions, word for word as users know them.
namespace MessagesPrincipale
{

inline const QString M1 = QStringLiteral(
    "Un relevé est déjà en mémoire : cliquer sur fermer avant d'ouvrir un nouveau fichier");
inline const QString M2 = QStringLiteral("Un relevé est déjà en mémoire : enregistrer le puis "
                                         "cliquer sur fermer avant d'ouvrir un nouveau fichier");
inline const QString M3 = QStringLiteral(
    "Un relevé est déjà en mémoire : cliquer sur fermer avant de transférer un nouveau fichier");
inline const QString M4 =
    QStringLiteral("Le fichier de données n'est pas chargé ou n'a pas été transféré.");
inline const QString Q1 =
    QStringLiteral("Le fichier existe déjà. Voulez-vous le sauvegarder sous le même nom ?");
inline const QString Q2 =
    QStringLiteral("Le fichier n'a pas été enregistré : voulez-vous le sauvegarder ?");
inline const QString AucunReleve = QStringLiteral("Aucun relevé à enregistrer.");
// The doubled apostrophe is how users have always seen it.
inline const QString ProfilInexistant = QStringLiteral("Le profil sélectionné n''existe pas");

} // namespace MessagesPrincipale

} // namespace talvex
