#include "ScriptedDialogs.h"

#include "files/ContenuFichier.h"
#include "files/MiseEnFormeDonneesBrutes.h"
#include "files/SauvegardeReleve.h"
#include "geometry/GeometrieTrou.h"
#include "ui/TFPrincipale.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace talvex;

namespace
{

long residentKo()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> champs = statm.readAll().split(' ');
    return champs.size() > 1 ? champs[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The largest survey the model holds (100 holes of 99 face points) as a survey file.
QString ecritPlusGrandReleve(const QTemporaryDir &dossier, const FormatSettings &f)
{
    auto brut = std::make_unique<TReleveBrut>();
    auto releve = std::make_unique<TReleve>();
    MiseEnFormeDonneesBrutes(ContenuFichier(QStringLiteral(TALVEX_SAMPLES "/largest.txt")), *brut);
    CalculReleveXYZ(*brut, *releve, 0);
    const QString chemin = dossier.filePath(QStringLiteral("largest.rel"));
    SauvegardeReleve(*releve, chemin, f);
    return chemin;
}

} // namespace

// Opens, edits, saves, closes and reopens the largest survey over and over: the saved
// bytes must not drift and the memory must not grow, the model being allocated once.
TEST(Endurance, OuvrirModifierEnregistrerFermer)
{
    const FormatSettings f = FormatSettings::francais();
    QTemporaryDir dossier;
    const QString chemin = ecritPlusGrandReleve(dossier, f);
    ScriptedDialogs dialogs;
    TFPrincipale fenetre(f, &dialogs);
    fenetre.show();

    QByteArray reference;
    long memoireApresEchauffement = 0;
    for (int tour = 1; tour <= TALVEX_TOURS_ENDURANCE; ++tour) {
        dialogs.fichiers.push_back(chemin);
        fenetre.findChild<QAction *>(QStringLiteral("Chargerrelev1"))->trigger();
        ASSERT_TRUE(fenetre.session().document().ReleveCharge()) << tour;
        auto *recul = fenetre.findChild<QLineEdit *>(QStringLiteral("EdtRecul"));
        // Away and back: from the second round on, the file already holds 4,5, and a field
        // committed as shown is no edit.
        for (const char *texte : {"5", "4,5"}) {
            recul->setText(QString::fromLatin1(texte));
            QTest::keyClick(recul, Qt::Key_Return);
        }
        ASSERT_FALSE(fenetre.session().document().ReleveEnregistre()) << tour;
        dialogs.reponses.push_back(true); // replace the file
        fenetre.findChild<QAction *>(QStringLiteral("Enregistrer1"))->trigger();
        ASSERT_TRUE(fenetre.session().document().ReleveEnregistre()) << tour;
        const QByteArray octets = ContenuFichier(chemin);
        if (tour == 1)
            reference = octets;
        ASSERT_EQ(octets, reference) << tour;
        fenetre.findChild<QAction *>(QStringLiteral("Fermer1"))->trigger();
        ASSERT_FALSE(fenetre.session().document().ReleveCharge()) << tour;
        ASSERT_TRUE(dialogs.pris().filter(QStringLiteral("error")).isEmpty()) << tour;
        if (tour == 10)
            memoireApresEchauffement = residentKo();
    }
    if (TALVEX_MEMOIRE_MESURABLE) {
        EXPECT_LT(residentKo() - memoireApresEchauffement, 2048) << "Ko gagnés depuis le 10e tour";
    }
}
