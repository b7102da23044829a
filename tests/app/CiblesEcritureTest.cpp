#include "../commun/NoeudsEssai.h"
#include "../commun/PetitDisque.h"
#include "LancementCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>

// Every writer of the companion against every kind of target: what it leaves there, the node
// it leaves, the exit status and the French line.

namespace
{

const QString deuxFronts = QStringLiteral(TALVEX_TEST_DATA "/deux-fronts.rel");

struct Ecrivain {
    const char *nom;
    QStringList (*arguments)(const QString &sortie);
    // Whether `obtenu` is the whole of what the writer writes, `reference` being one output
    // of it to a fresh file; the exchange file names itself on its first line and the PDF
    // holds its creation time.
    bool (*complet)(const QByteArray &obtenu, const QByteArray &reference);
};

bool memes(const QByteArray &obtenu, const QByteArray &reference)
{
    return obtenu == reference;
}

bool memesApresTitre(const QByteArray &obtenu, const QByteArray &reference)
{
    return obtenu.mid(obtenu.indexOf('\n')) == reference.mid(reference.indexOf('\n'));
}

bool pdfEntier(const QByteArray &obtenu, const QByteArray &reference)
{
    return obtenu.startsWith("%PDF-") && obtenu.trimmed().endsWith("%%EOF") &&
           obtenu.size() == reference.size();
}

const Ecrivain ecrivains[] = {
    {"releve",
     [](const QString &s) {
         return QStringList{"convert", deuxFronts, s, "--locale", "fr_FR"};
     },
     memes},
    {"echange",
     [](const QString &s) {
         return QStringList{"convert", deuxFronts, s, "--to", "exchange", "--locale", "fr_FR"};
     },
     memesApresTitre},
    {"csv",
     [](const QString &s) {
         return QStringList{"check", deuxFronts, "--seuil", "2,5", "--csv", s, "--locale", "fr_FR"};
     },
     memes},
    {"png",
     [](const QString &s) {
         return QStringList{"render", deuxFronts, "--view", "dessus", "--front", "1", "--png", s};
     },
     memes},
    {"pdf",
     [](const QString &s) {
         return QStringList{"print", deuxFronts, "--page", "dessus", "--front", "1", "--pdf", s};
     },
     pdfEntier},
};

struct Cible {
    const char *nom;
    bool rootSeulement;
    // Prepares the target in `d` and returns the name given to the writer.
    std::function<QString(QDir &d, std::unique_ptr<PetitDisque> &disque)> prepare;
    const char *raison;  // of the refusal, nullptr when the write succeeds
    const char *lecture; // where the new content shows: a name in `d`, "" for nowhere
    mode_t typeAttendu;  // of the name given, after
    mode_t modeAttendu;  // of what `lecture` names, or of the old file
};

QString fichierAncien(QDir &d, const char *nomFichier, mode_t mode)
{
    ecritFichier(d.filePath(nomFichier), "ancien", mode);
    return d.filePath(nomFichier);
}

const Cible cibles[] = {
    {"fichier 0640", false, [](QDir &d, auto &) { return fichierAncien(d, "f", 0640); }, nullptr,
     "f", S_IFREG, 0640},
    {"lien vers un fichier 0600", false,
     [](QDir &d, auto &) {
         fichierAncien(d, "vrai", 0600);
         QFile::link("vrai", d.filePath("lien"));
         return d.filePath("lien");
     },
     nullptr, "vrai", S_IFLNK, 0600},
    {"/dev/null", false, [](QDir &, auto &) { return QStringLiteral("/dev/null"); }, nullptr, "",
     S_IFCHR, 0666},
    {"tube avec lecteur", false,
     [](QDir &d, auto &) {
         mkfifo(nomSysteme(d.filePath("tube")).constData(), 0640);
         return d.filePath("tube");
     },
     nullptr, "tube", S_IFIFO, 0640},
    {"dossier parent absent", false, [](QDir &d, auto &) { return d.filePath("absent/f"); },
     "fichier ou dossier inexistant", "", 0, 0},
    {"dossier en lecture seule", true,
     [](QDir &d, auto &disque) {
         disque = std::make_unique<PetitDisque>(d.path());
         const QString f = fichierAncien(d, "f", 0640);
         return disque->monte() && disque->lectureSeule() ? f : QString();
     },
     "système de fichiers en lecture seule", "", S_IFREG, 0640},
    {"disque plein", true,
     [](QDir &d, auto &disque) {
         disque = std::make_unique<PetitDisque>(d.path());
         const QString f = fichierAncien(d, "f", 0640);
         disque->remplit();
         return disque->monte() ? f : QString();
     },
     "plus de place sur le disque", "", S_IFREG, 0640},
};

QStringList provisoires(const QDir &d)
{
    return d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(QStringLiteral("talvex"));
}

void verifie(const Ecrivain &e, const Cible &c, const QByteArray &reference)
{
    const std::string cas = std::string(e.nom) + " / " + c.nom;
    QTemporaryDir dossier;
    QDir d(dossier.path());
    std::unique_ptr<PetitDisque> disque;
    const QString cible = c.prepare(d, disque);
    if (cible.isEmpty())
        return; // no tmpfs here
    std::unique_ptr<LecteurTube> lecteur;
    if (c.typeAttendu == S_IFIFO)
        lecteur = std::make_unique<LecteurTube>(cible);
    const Sortie s = lancer(e.arguments(cible));
    if (c.raison) {
        EXPECT_EQ(s.code, 1) << cas;
        EXPECT_EQ(QString::fromUtf8(s.erreur),
                  QStringLiteral("talvex-cli : Impossible d'enregistrer le fichier « %1 » : %2\n")
                      .arg(cible, QString::fromUtf8(c.raison)))
            << cas;
    } else {
        EXPECT_EQ(s.code, 0) << cas << s.erreur.toStdString();
        EXPECT_TRUE(s.erreur.isEmpty()) << cas << s.erreur.toStdString();
    }
    const QString lecture = d.filePath(c.lecture);
    if (lecteur) {
        EXPECT_TRUE(e.complet(lecteur->recu(), reference)) << cas;
    } else if (*c.lecture) {
        EXPECT_TRUE(e.complet(octets(lecture), reference)) << cas;
    } else if (c.typeAttendu == S_IFREG) {
        EXPECT_EQ(octets(cible), "ancien") << cas;
    }
    EXPECT_EQ(etatLien(cible).st_mode & S_IFMT, c.typeAttendu) << cas;
    if (c.modeAttendu) {
        EXPECT_EQ(etatLien(*c.lecture ? lecture : cible).st_mode & 07777, c.modeAttendu) << cas;
    }
    EXPECT_EQ(provisoires(d), QStringList()) << cas;
}

} // namespace

TEST(TalvexCli, EcrivainsFaceATouteSorteDeCibles)
{
    // Without it Qt would complain on the error output of the drawing commands.
    qunsetenv("XDG_RUNTIME_DIR");
    for (const Ecrivain &e : ecrivains) {
        QTemporaryDir dossier;
        const QString premier = dossier.filePath(QStringLiteral("reference"));
        ASSERT_EQ(lancer(e.arguments(premier)).code, 0) << e.nom;
        const QByteArray reference = octets(premier);
        for (const Cible &c : cibles)
            if (!c.rootSeulement || geteuid() == 0)
                verifie(e, c, reference);
    }
}
