/*
 * Exercises the replacement of a file's content as a single step: either the new content is in
 * place or the old one is untouched. A shared helper performs the write and returns the failure's
 * reason, or nothing on success. The tests cover plain files, links, devices, pipes, protected
 * files, full or read-only disks and leftover temporary files. After a write they look at the node
 * itself as well as its content, so a link turned into a file would be noticed. Some cases need
 * root and are skipped or expect another result without it.
 */
#include "files/EcritureAtomique.h"
#include "../commun/NoeudsEssai.h"
#include "../commun/PetitDisque.h"
#include "format/ErreurConversion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using namespace talvex;

namespace
{

// The marker keeps an unreadable file distinct from an empty one, which would also give an empty
// array.
QByteArray lu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

// The reason of the failure, or nothing when the write succeeded.
std::optional<QString> ecritureAtomique(const QString &chemin)
{
    try {
        EcritureAtomique(chemin, "nouveau");
        return std::nullopt;
    } catch (const ErreurConversion &e) {
        // The common opening, with the path in it, is checked here and cut off, so the tests
        // compare only the reason.
        const QString debut =
            QStringLiteral("Impossible d'enregistrer le fichier « %1 » : ").arg(chemin);
        EXPECT_TRUE(e.message().startsWith(debut)) << e.message().toStdString();
        return e.message().mid(debut.size());
    }
}

// The effective user decides, as that is what the kernel checks for permissions.
bool root()
{
    return geteuid() == 0;
}

} // namespace

// Each target is written through a name in a fresh folder; "avant" is what was there.
TEST(EcritureAtomique, RemplaceLesFichiersEtEcritDansLesPeripheriques)
{
    struct Cas {
        const char *nom;
        std::function<QString(const QDir &)> prepare; // returns the name written to
        mode_t typeAttendu;                           // of the name, after
        const char *lecture; // where the new content shows, nullptr for nowhere
        mode_t modeAttendu;  // of what `lecture` names, 0 to skip
    };
    const std::vector<Cas> cas = {
        {"fichier 0640",
         [](const QDir &d) {
             ecritFichier(d.filePath("f.rel"), "ancien", 0640);
             return d.filePath("f.rel");
         },
         S_IFREG, "f.rel", 0640},
        {"nouveau fichier", [](const QDir &d) { return d.filePath("f.rel"); }, S_IFREG, "f.rel", 0},
        {"lien vers un fichier 0600",
         [](const QDir &d) {
             ecritFichier(d.filePath("vrai.rel"), "ancien", 0600);
             // The link's target is relative, so it is resolved from the link's own folder and not
             // from the working directory.
             QFile::link("vrai.rel", d.filePath("lien.rel"));
             return d.filePath("lien.rel");
         },
         S_IFLNK, "vrai.rel", 0600},
        {"lien vers un fichier absent",
         [](const QDir &d) {
             // A dangling link: its folder is made next but the file is not, so the write has to
             // create sous/vrai.rel and leave the link in place.
             QFile::link("sous/vrai.rel", d.filePath("lien.rel"));
             d.mkdir("sous");
             return d.filePath("lien.rel");
         },
         S_IFLNK, "sous/vrai.rel", 0},
        {"lien vers /dev/null",
         [](const QDir &d) {
             QFile::link("/dev/null", d.filePath("nul"));
             return d.filePath("nul");
         },
         S_IFLNK, nullptr, 0},
    };
    for (const Cas &c : cas) {
        QTemporaryDir dossier;
        const QDir d(dossier.path());
        const QString cible = c.prepare(d);
        EXPECT_EQ(ecritureAtomique(cible), std::nullopt) << c.nom;
        // The type is that of the name written to, without following it: a link must still be a
        // link after the write.
        EXPECT_EQ(etatLien(cible).st_mode & S_IFMT, c.typeAttendu) << c.nom;
        if (c.lecture) {
            EXPECT_EQ(lu(d.filePath(c.lecture)), "nouveau") << c.nom;
        }
        if (c.modeAttendu) {
            // The mask keeps the permission bits and drops the file type, so 0640 compares as
            // 0640.
            EXPECT_EQ(etatLien(d.filePath(c.lecture)).st_mode & 07777, c.modeAttendu) << c.nom;
        }
        // Temporary files have talvex in their hidden names; none may remain after a success.
        EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .filter("talvex"),
                  QStringList())
            << c.nom;
    }
    // Run as root, a write that replaced its target would have turned /dev/null into a regular
    // file for the whole system; it must still be a character device.
    struct stat null {
    };
    stat("/dev/null", &null);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(EcritureAtomique, RefusEnFrancaisSansToucherALaCible)
{
    struct Cas {
        const char *nom;
        std::function<QString(const QDir &)> prepare;
        QString raison;
    };
    const std::vector<Cas> cas = {
        {"dossier",
         [](const QDir &d) {
             d.mkdir("f.rel");
             return d.filePath("f.rel");
         },
         "c'est un dossier"},
        {"dossier parent absent", [](const QDir &d) { return d.filePath("absent/f.rel"); },
         "fichier ou dossier inexistant"},
        {"tube sans lecteur",
         [](const QDir &d) {
             // Nobody opens the other end, so the write must fail with a reason and not wait for a
             // reader.
             mkfifo(nomSysteme(d.filePath("tube")).constData(), 0600);
             return d.filePath("tube");
         },
         "aucun programme ne lit ce tube"},
        {"/dev/full", [](const QDir &) { return QStringLiteral("/dev/full"); },
         "plus de place sur le disque"},
        {"boucle de liens",
         [](const QDir &d) {
             // Each link names the other, so resolving either never ends.
             QFile::link("b", d.filePath("a"));
             QFile::link("a", d.filePath("b"));
             return d.filePath("a");
         },
         "trop de liens symboliques"},
    };
    for (const Cas &c : cas) {
        QTemporaryDir dossier;
        const QDir d(dossier.path());
        const QString cible = c.prepare(d);
        // For a missing target lstat fails and the zeroed structure gives mode 0; the same 0
        // afterwards shows that nothing was created.
        const mode_t avant = etatLien(cible).st_mode;
        EXPECT_EQ(ecritureAtomique(cible), c.raison) << c.nom;
        EXPECT_EQ(etatLien(cible).st_mode, avant) << c.nom;
    }
}

TEST(EcritureAtomique, FichierProtegeEnEcriture)
{
    QTemporaryDir dossier;
    const QString cible = dossier.filePath("f.rel");
    ecritFichier(cible, "ancien", 0444);
    // The superuser may write anything and gets the bits back; others are refused.
    EXPECT_EQ(ecritureAtomique(cible),
              root() ? std::nullopt : std::optional<QString>("permission refusée"));
    EXPECT_EQ(lu(cible), root() ? "nouveau" : "ancien");
    // The mode stays 0444 in both cases, whether root replaced the content or the write was
    // refused.
    EXPECT_EQ(etatLien(cible).st_mode & 07777, 0444u);
}

TEST(EcritureAtomique, TubeAvecLecteur)
{
    QTemporaryDir dossier;
    const QString tube = dossier.filePath("tube");
    ASSERT_EQ(mkfifo(nomSysteme(tube).constData(), 0600), 0);
    // The reader must exist before the write, since a pipe without one is refused.
    LecteurTube lecteur(tube);
    EXPECT_EQ(ecritureAtomique(tube), std::nullopt);
    // Asking for the data waits for the reading thread to end, so it comes after the write, once
    // the writer has closed the pipe.
    EXPECT_EQ(lecteur.recu(), "nouveau");
    EXPECT_TRUE(S_ISFIFO(etatLien(tube).st_mode));
}

TEST(EcritureAtomique, ProprietaireGardeParLeSuperutilisateur)
{
    if (!root())
        GTEST_SKIP() << "seul root peut donner un fichier";
    QTemporaryDir dossier;
    const QString cible = dossier.filePath("f.rel");
    ecritFichier(cible, "ancien", 0640);
    // Arbitrary numeric owner and group, which need no matching account; a replacement file would
    // otherwise belong to root.
    ASSERT_EQ(chown(nomSysteme(cible).constData(), 1234, 5678), 0);
    EXPECT_EQ(ecritureAtomique(cible), std::nullopt);
    EXPECT_EQ(etatLien(cible).st_uid, 1234u);
    EXPECT_EQ(etatLien(cible).st_gid, 5678u);
}

TEST(EcritureAtomique, DisquePleinOuEnLectureSeule)
{
    if (!root())
        GTEST_SKIP() << "monter un tmpfs demande les droits root";
    for (const bool plein : {true, false}) {
        QTemporaryDir dossier;
        // Declared after the folder, so it is destroyed first: the disk is unmounted before the
        // folder is removed. Each turn mounts a new one, as the previous was left full or
        // read-only.
        PetitDisque disque(dossier.path());
        if (!disque.monte()) {
            GTEST_SKIP() << "impossible de monter un tmpfs ici";
        }
        const QString cible = dossier.filePath("f.rel");
        // The old content has to be in place before the disk is filled or made read-only;
        // afterwards it could not be written.
        ecritFichier(cible, "ancien", 0640);
        if (plein) {
            disque.remplit();
        } else {
            ASSERT_TRUE(disque.lectureSeule());
        }
        EXPECT_EQ(ecritureAtomique(cible),
                  plein ? "plus de place sur le disque" : "système de fichiers en lecture seule");
        EXPECT_EQ(lu(cible), "ancien");
        // A failed write must leave no temporary file either.
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).filter("talvex"),
                  QStringList());
    }
}

// What a killed writer left is removed by the next successful write; a temporary file another
// process still holds is not.
TEST(EcritureAtomique, ProvisoiresAbandonnesSupprimes)
{
    QTemporaryDir dossier;
    const QDir d(dossier.path());
    // Four names to tell apart: an abandoned temporary of this target, one still held, one of
    // another target, and one with an extra suffix. Only the first may go.
    ecritFichier(d.filePath(".f.rel.talvex-Abc123"), "abandonné", 0600);
    ecritFichier(d.filePath(".f.rel.talvex-Tenu99"), "en cours", 0600);
    ecritFichier(d.filePath(".g.rel.talvex-Abc123"), "autre cible", 0600);
    ecritFichier(d.filePath(".f.rel.talvex-Abc123.bak"), "pas à nous", 0600);
    const int tenu = open(nomSysteme(d.filePath(".f.rel.talvex-Tenu99")).constData(), O_RDONLY);
    // A flock lock belongs to the open file, not to the process, so another open of the same file
    // within this test still finds it locked.
    ASSERT_EQ(flock(tenu, LOCK_EX), 0);
    EXPECT_EQ(ecritureAtomique(d.filePath("f.rel")), std::nullopt);
    // Closing releases the lock, so it must come after the write.
    close(tenu);
    EXPECT_EQ(d.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({".f.rel.talvex-Abc123.bak", ".f.rel.talvex-Tenu99",
                           ".g.rel.talvex-Abc123", "f.rel"}));
}
