/*
 * Checks a header text before it is written: returns silently when Windows-1252 can hold it,
 * otherwise throws a message naming the field and the characters to replace.
 */
#include "files/TexteEnTete.h"

#include "format/ErreurConversion.h"
#include "format/Windows1252.h"

namespace talvex
{

void VerifieTexteEnTete(const QString &libelle, const QString &texte)
{
    const QStringList hors = HorsWindows1252(texte);
    if (hors.isEmpty())
        return;
    // %4 occurs twice, and both places take the same pronoun.
    throw ErreurConversion(
        QStringLiteral("%1 : le fichier de relevé ne peut pas contenir %2 %3. Remplacez-%4 ou "
                       "retirez-%4.")
            .arg(libelle,
                 hors.size() == 1 ? QStringLiteral("le caractère")
                                  : QStringLiteral("les caractères"),
                 QStringLiteral("« ") + hors.join(QStringLiteral(" », « ")) + QStringLiteral(" »"),
                 hors.size() == 1 ? QStringLiteral("le") : QStringLiteral("les")));
}

} // namespace talvex
