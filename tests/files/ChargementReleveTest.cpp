/*
 * Runs survey loading on real files: format detection, the warnings handed back, and the refusal
 * of oversized inputs and folders. The helpers write a variant of a sample into a temporary
 * folder, turn a thrown ErreurConversion into its message, and read the process's peak memory, so
 * that a refusal is judged by both its wording and its cost.
 */
#include "files/ChargementReleve.h"
#include "files/ContenuFichier.h"
#include "format/DateTexte.h"
#include "format/ErreurConversion.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sys/resource.h>

using namespace talvex;
using testing::StartsWith;

namespace
{

QByteArray octets(const QString &nomFichier)
{
    QFile fichier(nomFichier);
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
    return fichier.readAll();
}

void ecrire(const QString &nomFichier, const QByteArray &contenu)
{
    // The file closes when the function returns, so the content is flushed before a test reads it
    // back by name.
    QFile fichier(nomFichier);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
}

// Gives a fixed text when nothing was thrown, so a missing refusal shows up as a plain mismatch in
// the caller's comparison.
QString messageDe(const std::function<void()> &lecture)
{
    try {
        lecture();
    } catch (const ErreurConversion &e) {
        return e.message();
    }
    return QStringLiteral("(aucune erreur)");
}

// On Linux ru_maxrss is the peak resident size in KiB. It never falls, so the difference between
// two calls is what the work in between added to the peak.
long memoireMaximaleKo()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

TEST(ChargementReleve, DetecteLeFormatEtRendLesAvertissements)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("releve-americain.txt"));
    // With 25 in second place the date cannot be day/month/year, so the French settings must fall
    // back to another format and warn.
    ecrire(nom, octets(QStringLiteral(TALVEX_TEST_DATA "/deux-fronts.rel"))
                    .replace("25/12/2010", "12/25/2010"));
    auto releve = std::make_unique<TReleve>();
    const ResultatChargement lu =
        ChargeReleve(nom, FormatReleve::Automatique, *releve, FormatSettings::francais());
    EXPECT_EQ(lu.format, FormatReleve::Releve);
    EXPECT_EQ(releve->NomReleve, nom);
    EXPECT_EQ(DateDepuisJour(releve->Date), QDate(2010, 12, 25));
    EXPECT_EQ(releve->ProfilTrous[2].PointsTrou[2].Z, 5); // hole points computed
    EXPECT_EQ(lu.avertissements,
              QStringList{QStringLiteral("Fichier « %1 », ligne 1 : la date « 12/25/2010 » ne suit "
                                         "pas le format de date du système ; elle est lue comme "
                                         "le 25/12/2010.")
                              .arg(nom)});

    // Instrument text leaves the survey unnamed, and hands the parsed text over.
    auto brut = std::make_unique<TReleveBrut>();
    // Reuses the survey loaded above, so the empty name checked below shows that the earlier file
    // name does not linger.
    const ResultatChargement instrument =
        ChargeReleve(QStringLiteral(TALVEX_SAMPLES "/sample.txt"), FormatReleve::Automatique,
                     *releve, FormatSettings::francais(), QString(), brut.get());
    EXPECT_EQ(instrument.format, FormatReleve::Instrument);
    EXPECT_TRUE(instrument.avertissements.isEmpty());
    EXPECT_EQ(releve->NomReleve, QString());
    EXPECT_EQ(brut->ProfilBrut[1].NumeroProfil, 1);
    EXPECT_EQ(releve->ProfilTrous[12].NumeroFront, 2);
}

TEST(ChargementReleve, RefuseUneEntreeTropGrandeSansLaGarder)
{
    QTemporaryDir dossier;
    const QString enorme = dossier.filePath(QStringLiteral("enorme.rel"));
    {
        QFile fichier(enorme);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        // 20 MiB is over the 16 Mo bound.
        ASSERT_TRUE(fichier.resize(20 * 1024 * 1024)); // sparse: costs no disk
    }
    const long avant = memoireMaximaleKo();
    const struct {
        GenreFichier genre;
        const char *nom;
    } genres[] = {{GenreFichier::Releve, "un relevé"},
                  {GenreFichier::Parametres, "un fichier de paramètres"},
                  {GenreFichier::Forages, "un fichier de forages"}};
    // /dev/zero never reaches an end and announces no useful size, so the bound has to hold during
    // the reading itself, not just against a size known beforehand.
    for (const QString &nom : {enorme, QStringLiteral("/dev/zero")})
        for (const auto &g : genres)
            EXPECT_EQ(messageDe([&] { ContenuFichier(nom, g.genre); }),
                      QStringLiteral("Impossible de lire le fichier « %1 » : il dépasse 16 Mo, "
                                     "bien plus qu'%2 n'en occupe")
                          .arg(nom, QString::fromUtf8(g.nom)));
    // Without a kind, the message speaks of a survey.
    EXPECT_TRUE(messageDe([&] { ContenuFichier(enorme); }).contains(u"qu'un relevé"));
    // The endless device stopped at the bound: tens of megabytes at most, never more.
    EXPECT_LT(memoireMaximaleKo() - avant, 128 * 1024);

    EXPECT_EQ(messageDe([&] { ContenuFichier(dossier.path()); }),
              QStringLiteral("Impossible de lire le fichier « %1 » : c'est un dossier")
                  .arg(dossier.path()));
}
