#include "FenetreEssai.h"

#include <sys/stat.h>

namespace talvex
{
namespace
{

using Demarrage = FenetreEssai;

// The settings file's inode: each write of the settings puts a new file in its place.
ino_t FichierReglages(const QTemporaryDir &reglages)
{
    struct stat etat {
    };
    const QByteArray chemin = reglages.filePath(QStringLiteral("Talvex/Talvex.conf")).toLocal8Bit();
    return ::stat(chemin.constData(), &etat) == 0 ? etat.st_ino : 0;
}

// A start on the survey opened last writes nothing to the settings: each write waits for the
// disk, and the recent files and the remembered parameters are already as they would be.
TEST_F(Demarrage, RouvrirLeDernierReleveNEcritPasLesReglages)
{
    const QString chemin = ouvreEssai();
    const ino_t avant = FichierReglages(reglages);
    ASSERT_NE(avant, 0u);
    action("Fermer1")->trigger();
    fenetre = std::make_unique<TFPrincipale>(f, &dialogs);
    fenetre->OuvrirReleve(chemin);
    dialogs.pris();
    EXPECT_EQ(FichierReglages(reglages), avant);

    // Another survey, or another value, is written.
    action("Fermer1")->trigger();
    ouvre(ecrit(ReleveEssai({{1, 1}}), QStringLiteral("autre.rel")));
    dialogs.pris();
    const ino_t apresAutre = FichierReglages(reglages);
    EXPECT_NE(apresAutre, avant);
    tape(edit("EdtBanquettePrevue"), QStringLiteral("3,5"));
    EXPECT_NE(FichierReglages(reglages), apresAutre);
}

// The transfer window is made when first asked for, not with the main window.
TEST_F(Demarrage, LaFenetreDeTransfertAttendQuOnLaDemande)
{
    EXPECT_EQ(fenetre->findChild<TFtransfertKorvane *>(), nullptr);
    action("TransfertKorvane1")->trigger();
    auto *transfert = fenetre->findChild<TFtransfertKorvane *>(QStringLiteral("FtransfertKorvane"));
    ASSERT_NE(transfert, nullptr);
    EXPECT_TRUE(transfert->isVisible());
}

} // namespace
} // namespace talvex
