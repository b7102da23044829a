#include "../commun/RubansScan.h"
#include "FenetreEssai.h"

#include "files/FaceScanneeReleve.h"
#include "model/Parcours.h"
#include "ui/TFControleBanquettes.h"

#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTimer>

#include <cmath>

namespace talvex
{
namespace
{

class ScanFenetre : public FenetreEssai
{
protected:
    void attendLecture()
    {
        QEventLoop boucle;
        QObject::connect(&session(), &SessionReleve::lectureScan, &boucle, [&boucle](bool lit) {
            if (!lit)
                boucle.quit();
        });
        QTimer::singleShot(20000, &boucle, &QEventLoop::quit);
        boucle.exec();
    }

    QString ecritScan()
    {
        const QString scan = dossier.filePath(QStringLiteral("face.obj"));
        QFile f(scan);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(essai::RubansScan(*session().document().Releve()));
        return scan;
    }

    void associe(const QString &scan)
    {
        dialogs.fichiers.push_back(scan);
        dialogs.reponses.push_back(false); // in the instrument's frame, if asked
        action("AssocierScan1")->trigger();
    }
};

// The menu's two commands: the scan read in the background behind a progress bar that holds
// nothing up, one step marking the survey modified, "Retirer le scan" once there is one.
TEST_F(ScanFenetre, AssocierPuisAnnulerLEtape)
{
    ouvreEssai();
    const QString scan = ecritScan();
    EXPECT_FALSE(action("RetirerScan1")->isEnabled());
    auto *barre = fenetre->findChild<QProgressDialog *>(QStringLiteral("ProgressionScan"));
    ASSERT_TRUE(barre);
    EXPECT_EQ(barre->windowModality(), Qt::NonModal);

    associe(scan);
    attendLecture();
    EXPECT_FALSE(barre->isVisible());
    EXPECT_TRUE(session().document().scan());
    EXPECT_TRUE(action("RetirerScan1")->isEnabled());
    EXPECT_TRUE(fenetre->windowTitle().contains(QLatin1Char('*')));
    EXPECT_EQ(action("Annuler1")->text(), QStringLiteral("&Annuler Associer un scan"));
    // The check window shows the profiles against the scan: on it, 0.
    action("Controledesbanquettes1")->trigger();
    auto *controle =
        fenetre->findChild<TFControleBanquettes *>(QStringLiteral("FControleBanquettes"));
    ASSERT_TRUE(controle);
    QTableWidget *table = controle->TableControle;
    ASSERT_GT(table->rowCount(), 0);
    EXPECT_FALSE(table->isColumnHidden(10));
    EXPECT_EQ(table->item(0, 10)->text(), QStringLiteral("0,00"));

    action("Annuler1")->trigger();
    EXPECT_FALSE(session().document().scan());
    EXPECT_FALSE(action("RetirerScan1")->isEnabled());
    EXPECT_TRUE(table->isColumnHidden(10));
}

// The file read, the bar tells which front's face is being made, each in turn; a read
// begun again tells the reading first.
TEST_F(ScanFenetre, LaBarreDitLaFaceEnConstruction)
{
    ouvreEssai();
    const QString scan = ecritScan();
    auto *barre = fenetre->findChild<QProgressDialog *>(QStringLiteral("ProgressionScan"));
    ASSERT_TRUE(barre);
    const QString lecture = QStringLiteral("Lecture du scan de la face…");
    QStringList vus; // the label at each step of the bar
    QObject::connect(&session(), &SessionReleve::progressionScan, barre,
                     [&vus, barre] { vus << barre->labelText(); });
    for (int fois = 0; fois < 2; ++fois) {
        vus.clear();
        associe(scan);
        EXPECT_EQ(barre->labelText(), lecture);
        attendLecture();
        ASSERT_TRUE(session().document().scan());
        const std::map<int, Boite> corridors = CorridorsDuScan(*session().document().Releve());
        ASSERT_FALSE(corridors.empty());
        QStringList attendus;
        for (const auto &[front, corridor] : corridors)
            attendus << QStringLiteral("Construction de la face du front %1…").arg(front);
        // The reading's steps, then each front's once its face is made.
        vus.removeDuplicates();
        vus.removeAll(lecture);
        EXPECT_EQ(vus, attendus);
    }
}

} // namespace
} // namespace talvex
