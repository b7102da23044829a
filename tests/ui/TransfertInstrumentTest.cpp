#include "FenetreEssai.h"

#include "../transfer/LigneInstrument.h"
#include "ui/TFtransfertKorvane.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>

namespace talvex
{
namespace
{

// The whole road of an instrument survey: the transfer window over a pseudo-terminal,
// then "Profil des trous" with the target height typed in the main window.
class TransfertInstrument : public FenetreEssai
{
protected:
    void recoit(const QByteArray &texte)
    {
        action("TransfertKorvane1")->trigger();
        TFtransfertKorvane &fenetreTransfert = *transfert();
        ASSERT_TRUE(fenetreTransfert.isVisible());
        fenetreTransfert.ComComboBox1->setCurrentText(ligne.port());
        QTest::mouseClick(fenetreTransfert.btnConnecter, Qt::LeftButton);
        QTest::mouseClick(fenetreTransfert.BtnTransfert, Qt::LeftButton);
        ligne.envoieDans(std::chrono::milliseconds(100), texte);
        // The instrument is done once it has been silent for five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenetreTransfert.DonneesTransferees(); }, 15000));
    }

    LigneInstrument ligne;
};

TEST_F(TransfertInstrument, LeTexteRecuEstCalculeAvecLaHauteurDeMireSaisie)
{
    QFile echantillon(QStringLiteral(TALVEX_SAMPLES "/sample.txt"));
    ASSERT_TRUE(echantillon.open(QIODevice::ReadOnly));
    recoit(echantillon.readAll());

    // A target height with the other separator stops the load; the text waits.
    edit("EdtHauteurMire")->setText(QStringLiteral("1.5"));
    action("Profildestrous1")->trigger();
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral(
                  "error: '1.5' n'est pas une valeur en virgule flottante correcte")}));
    EXPECT_FALSE(session().document().ReleveCharge());

    edit("EdtHauteurMire")->setText(QStringLiteral("1,5"));
    action("Profildestrous1")->trigger();
    EXPECT_TRUE(dialogs.pris().isEmpty());
    ASSERT_TRUE(session().document().ReleveCharge());
    EXPECT_TRUE(session().document().Releve()->NomReleve.isEmpty());
    EXPECT_EQ(session().document().Releve()->ProfilTrous[1].NumeroFront, 1);
    EXPECT_DOUBLE_EQ(session().document().Releve()->ProfilTrous[2].Hauteurmire, 1.5);
    EXPECT_EQ(edit("EdtHauteurMire")->text(), "1,5");
    EXPECT_TRUE(session().presentation().VueProfilActive());

    // Received and loaded: another transfer is refused, and "Enregistrer" asks for a name.
    action("TransfertKorvane1")->trigger();
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral("message: Un relevé est déjà en mémoire : cliquer sur "
                                          "fermer avant de transférer un nouveau fichier")}));
    const QString chemin = dossier.filePath(QStringLiteral("recu.rel"));
    dialogs.fichiers.push_back(chemin);
    action("Enregistrer1")->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList({"save"}));
    EXPECT_TRUE(QFile::exists(chemin));
    EXPECT_TRUE(session().document().ReleveEnregistre());
}

} // namespace
} // namespace talvex
