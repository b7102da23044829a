/*
 * Runs the built command-line tool as a child process on unusual inputs and checks its exit code,
 * its JSON and the exact French text of its error output. Altered surveys are made by replacing
 * bytes of the fixture and writing the result to a temporary folder. Where a finished run is
 * enough, the tests call lancer; the stream test drives QProcess itself because it must feed the
 * input while the child runs, and the endless-input test spawns the child directly to learn its
 * peak memory.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LancementCli.h"
#include "format/CitationEntree.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace
{

const QString fixture = QStringLiteral(TALVEX_TEST_DATA "/deux-fronts.rel");

// The ASSERT leaves only this helper, not the calling test. The file is closed, and so flushed,
// when the helper returns, before the tool opens it.
void ecrire(const QString &nomFichier, const QByteArray &contenu)
{
    QFile fichier(nomFichier);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
}

// Output that is not a JSON object gives an empty object rather than a failure, so callers also
// check the exit code or the content.
QJsonObject json(const QByteArray &sortie)
{
    return QJsonDocument::fromJson(sortie).object();
}

// talvex-cli run with its error output in `erreur`, and the peak resident memory it used,
// which QProcess cannot tell.
struct Mesure {
    int code = -1;
    long memoireKo = 0;
};

Mesure lancerEtMesurer(const std::vector<std::string> &mots, const QString &erreur)
{
    // The pointers refer to the strings of mots, which must stay unchanged until the spawn; the
    // list must end with a null pointer.
    std::vector<char *> argv{const_cast<char *>(TALVEX_CLI)};
    for (const std::string &mot : mots)
        argv.push_back(const_cast<char *>(mot.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, QFile::encodeName(erreur).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Mesure m;
    if (posix_spawn(&pid, TALVEX_CLI, &actions, nullptr, argv.data(), environ) == 0) {
        int etat = 0;
        rusage usage{};
        // wait4 reports the usage of this child alone, where a total over all children would mix
        // in earlier runs.
        wait4(pid, &etat, 0, &usage);
        // A child killed by a signal gives -1, as does a failed spawn, so neither passes for an
        // exit status.
        m.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
        m.memoireKo = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&actions);
    return m;
}

} // namespace

// A FIFO with one writer, a pipe as "-" or as /dev/stdin: each is read once, then detected
// and parsed, and gives what the file gives.
TEST(EntreesCli, FluxLusUneSeuleFois)
{
    const QJsonArray attendu = json(lancer({QStringLiteral("json"), fixture,
                                            QStringLiteral("--locale"), QStringLiteral("fr_FR")})
                                        .standard)[u"Profils"]
                                   .toArray();
    // Without this check, two failed readings would compare equal as empty arrays.
    ASSERT_EQ(attendu.size(), 2);

    QTemporaryDir dossier;
    const QString fifo = dossier.filePath(QStringLiteral("releve"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &entree : {fifo, QStringLiteral("-"), QStringLiteral("/dev/stdin")}) {
        QProcess cli;
        cli.start(
            QStringLiteral(TALVEX_CLI),
            {QStringLiteral("json"), entree, QStringLiteral("--locale"), QStringLiteral("fr_FR")});
        ASSERT_TRUE(cli.waitForStarted());
        // Opening a FIFO for writing blocks until a reader opens it, hence the child is started
        // first. The writer closes at the end of this block, which gives the reader its end of
        // file.
        if (entree == fifo) {
            QFile ecrivain(fifo);
            ASSERT_TRUE(ecrivain.open(QIODevice::WriteOnly));
            ecrivain.write(octets(fixture));
        } else {
            cli.write(octets(fixture));
        }
        cli.closeWriteChannel();
        // A child that waits for a second writer fails here after 30 s instead of hanging the
        // test.
        ASSERT_TRUE(cli.waitForFinished(30000)) << entree.toStdString();
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QJsonObject lu = json(cli.readAllStandardOutput());
        EXPECT_EQ(lu[u"Profils"].toArray(), attendu) << entree.toStdString();
        EXPECT_EQ(lu[u"NomReleve"].toString(), entree);
    }
}

// /dev/zero never ends and announces no useful size, so the refusal has to come while reading,
// once the limit is passed.
TEST(EntreesCli, FluxSansFinRefuseAvecPeuDeMemoire)
{
    QTemporaryDir dossier;
    const QString erreur = dossier.filePath(QStringLiteral("erreur"));
    const Mesure m = lancerEtMesurer({"json", "/dev/zero"}, erreur);
    EXPECT_EQ(m.code, 1);
    EXPECT_EQ(QString::fromUtf8(octets(erreur)),
              QStringLiteral("talvex-cli : Impossible de lire le fichier « /dev/zero » : il "
                             "dépasse 16 Mo, bien plus qu'un relevé n'en occupe\n"));
#ifndef __SANITIZE_ADDRESS__ // the sanitizer's own bookkeeping dwarfs the figure
    // Linux gives the peak in kilobytes, so the bound is 100 MB: above the 16 MB reading limit,
    // with room for the process itself.
    EXPECT_LT(m.memoireKo, 100 * 1024);
#endif
}

// There is no month 25, so 12/25/2010 can only be read month first; the run succeeds and the JSON
// carries the date day first.
TEST(EntreesCli, DateDUnAutreFormatLueAvecUnAvertissement)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("americain.rel"));
    ecrire(nom, octets(fixture).replace("25/12/2010", "12/25/2010"));
    const Sortie s =
        lancer({QStringLiteral("json"), nom, QStringLiteral("--locale"), QStringLiteral("fr_FR")});
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(json(s.standard)[u"DateTexte"].toString(), QStringLiteral("25/12/2010"));
    EXPECT_EQ(QString::fromUtf8(s.erreur),
              QStringLiteral("talvex-cli : Fichier « %1 », ligne 1 : la date « 12/25/2010 » ne "
                             "suit pas le format de date du système ; elle est lue comme le "
                             "25/12/2010.\n")
                  .arg(nom));
}

TEST(EntreesCli, TexteDeLInstrumentSansNomDeReleve)
{
    const Sortie s = lancer({QStringLiteral("json"), QStringLiteral(TALVEX_SAMPLES "/sample.txt"),
                             QStringLiteral("--locale"), QStringLiteral("fr_FR")});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    // The key must hold an empty string; a null or absent value would not compare equal.
    EXPECT_EQ(json(s.standard)[u"NomReleve"], QJsonValue(QString()));
}

// Escape sequences, a NUL and a runaway line in a field: the message quotes a few characters,
// escaped, and goes on after the NUL.
TEST(EntreesCli, MessageCitantUneLigneHostile)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("hostile.rel"));
    const QByteArray champ = "\x1b[31m\x07" + QByteArray(1, '\0') + QByteArray(100000, '9');
    ecrire(nom, octets(fixture).replace("-45,000;5,000;", "-45,000;" + champ + ";"));
    const Sortie s =
        lancer({QStringLiteral("json"), nom, QStringLiteral("--locale"), QStringLiteral("fr_FR")});
    EXPECT_EQ(s.code, 1);
    // The limit counts characters before escaping: ESC, the four of "[31m", BEL and NUL make 7,
    // and nines fill the rest, although "\x1b" alone prints as four.
    EXPECT_EQ(QString::fromUtf8(s.erreur),
              QStringLiteral("talvex-cli : Fichier « %1 », ligne 11 : '\\x1b[31m\\x07\\x00%2…' "
                             "n'est pas une valeur en virgule flottante correcte\n")
                  .arg(nom, QString(talvex::LongueurCitationMaximale - 7, QLatin1Char('9'))));
}
