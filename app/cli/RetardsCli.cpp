/*
 * Reads from the command line the imposed delays and the front number a command works with.
 */
#include "RetardsCli.h"

#include "files/LectureSequence.h"
#include "format/NombreTexte.h"

namespace talvex
{

namespace
{

const QString SansSequence = QStringLiteral("--sans-sequence");

} // namespace

std::vector<RetardImpose> RetardsCli(const ArgumentsCli &arguments, const FormatSettings &f)
{
    QString fichier = arguments.option(QStringLiteral("--sequence"));
    // --sans-sequence acts only here, so a file named by --sequence is read even with the flag.
    if (fichier.isEmpty())
        fichier = FichierAssocie(arguments, SansSequence, NomSequenceAssocie);
    return fichier.isEmpty() ? std::vector<RetardImpose>{} : ChargementSequence(fichier, f);
}

QStringList DrapeauxSequence()
{
    return {SansSequence};
}

int NumeroFrontOption(const ArgumentsCli &arguments)
{
    const QString texte = arguments.option(QStringLiteral("--front"));
    // 0 stands for no front given, so "--front 0" reads the same as leaving the option out.
    return texte.isEmpty() ? 0 : StrToInt(texte);
}

} // namespace talvex
