// In talvex-cli, the subcommands that need the graphics libraries (render and print draw
// into PNGs and PDFs) run in talvex-cli-dessin: talvex-cli executes it in its own place
// with the same arguments, so that every other subcommand starts without them.
#include "CommandePrint.h"
#include "CommandeRender.h"
#include "format/ErreurConversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace talvex
{

namespace
{

// Beside talvex-cli in the build tree; in the program's private folder once installed.
QString ProgrammeDessin()
{
    const QDir dossier(QCoreApplication::applicationDirPath());
    const QString voisin = dossier.filePath(QStringLiteral("talvex-cli-dessin"));
    if (QFileInfo(voisin).isExecutable())
        return voisin;
    return QDir::cleanPath(dossier.filePath(QStringLiteral(TALVEX_DOSSIER_DESSIN)) +
                           QStringLiteral("/talvex-cli-dessin"));
}

// The arguments exactly as given, whatever their encoding.
QByteArray LigneDeCommande()
{
    QFile ligne(QStringLiteral("/proc/self/cmdline"));
    return ligne.open(QIODevice::ReadOnly) ? ligne.readAll() : QByteArray();
}

int ExecuteProgrammeDessin()
{
    const QByteArray programme = QFile::encodeName(ProgrammeDessin());
    QByteArray ligne = LigneDeCommande();
    std::vector<char *> arguments{const_cast<char *>(programme.constData())};
    // The words after argv[0], each ended by a NUL.
    for (qsizetype debut = ligne.indexOf('\0') + 1; debut > 0 && debut < ligne.size();
         debut = ligne.indexOf('\0', debut) + 1)
        arguments.push_back(ligne.data() + debut);
    arguments.push_back(nullptr);
    std::fflush(nullptr);
    execv(programme.constData(), arguments.data());
    throw ErreurConversion(QStringLiteral("impossible de lancer %1").arg(ProgrammeDessin()));
}

} // namespace

int CommandePrint(const QStringList &)
{
    return ExecuteProgrammeDessin();
}

int CommandeRender(const QStringList &)
{
    return ExecuteProgrammeDessin();
}

} // namespace talvex
