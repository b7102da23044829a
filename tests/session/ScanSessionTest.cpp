#include "../commun/RubansScan.h"
#include "ScriptedDialogs.h"

#include "canvas/RecordingCanvas.h"
#include "files/AssociationScan.h"
#include "geometry/Vecteur3.h"
#include "model/Parcours.h"
#include "session/SessionReleve.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace talvex
{
namespace
{

// The sample survey alone (no parameters: no georeference, so the scan is in the
// instrument's frame) and a scan of its face: each profile's face line as a ribbon 1 cm wide.
class ScanSession : public ::testing::Test
{
protected:
    ScanSession()
    {
        EXPECT_TRUE(QFile::copy(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), releve));
        session.OuvrirFichier(releve, dialogs, QString());
        EXPECT_TRUE(session.document().ReleveCharge());
        ecritRubans(scan);
        dialogs.vus.clear();
    }

    void ecritRubans(const QString &chemin) const
    {
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(essai::RubansScan(*session.document().Releve()));
    }

    // Until the scan being read is read, or 20 s.
    void attendLecture()
    {
        QEventLoop boucle;
        QObject::connect(&session, &SessionReleve::lectureScan, &boucle, [&boucle](bool enCours) {
            if (!enCours)
                boucle.quit();
        });
        QTimer::singleShot(20000, &boucle, &QEventLoop::quit);
        boucle.exec();
    }

    bool ecartsMesures() const
    {
        const auto &controle = session.document().resultats().controle;
        return !controle.empty() && std::all_of(controle.begin(), controle.end(),
                                                [](const LigneControle &l) { return l.ecartScan; });
    }

    QTemporaryDir dossier;
    const QString releve = dossier.filePath(QStringLiteral("tir.rel"));
    const QString scan = dossier.filePath(QStringLiteral("face.obj"));
    FormatSettings f = FormatSettings::francais();
    ScriptedDialogs dialogs;
    SessionReleve session{f};
};

// Associating is one step that marks the blast modified; the save keeps the association beside
// the survey, the survey opened again reads the scan in the background without a step, and
// taking the scan away is a step whose save removes the association.
TEST_F(ScanSession, AssocieAnnuleEnregistreRouvreRetire)
{
    DocumentTir &document = session.document();
    dialogs.fichiers = {scan};
    session.AssocierScan(dialogs);
    attendLecture();
    ASSERT_TRUE(document.scan());
    EXPECT_EQ(document.scan()->repere, RepereScan::Station);
    EXPECT_TRUE(document.contexte().faceScannee(1));
    EXPECT_TRUE(ecartsMesures());
    EXPECT_FALSE(document.ReleveEnregistre());
    EXPECT_EQ(document.pile().undoText(), QStringLiteral("Associer un scan"));

    session.Annuler(dialogs);
    EXPECT_FALSE(document.scan());
    EXPECT_FALSE(ecartsMesures());
    EXPECT_TRUE(document.ReleveEnregistre());
    session.Retablir(dialogs);
    EXPECT_TRUE(ecartsMesures());

    dialogs.reponses = {true}; // under the same name
    session.Enregistrer(dialogs);
    EXPECT_TRUE(document.ReleveEnregistre());
    EXPECT_EQ(ChargementAssociationScan(releve).fichier, scan);
    ASSERT_TRUE(session.Fermer(dialogs));
    session.OuvrirFichier(releve, dialogs, QString());
    EXPECT_TRUE(
        dialogs.vus.join('\n').contains(QStringLiteral("Scan de la face associé au relevé")))
        << dialogs.vus.join('\n').toStdString();
    attendLecture();
    EXPECT_TRUE(ecartsMesures());
    EXPECT_TRUE(document.ReleveEnregistre());
    EXPECT_EQ(document.pile().count(), 0);

    session.RetirerScan(dialogs);
    EXPECT_FALSE(document.scan());
    EXPECT_FALSE(document.ReleveEnregistre());
    dialogs.reponses = {true};
    session.Enregistrer(dialogs);
    EXPECT_FALSE(QFile::exists(NomAssociationScan(releve)));
    EXPECT_FALSE(dialogs.vus.join('\n').contains(QStringLiteral("error")))
        << dialogs.vus.join('\n').toStdString();
}

// An edit that moves a front's corridor (its first hole's head 3 m farther) leaves that
// front's scanned face out at once, the other front's kept, and the faces made again in the
// background without a step; undone, the same. An edit that moves no corridor reads nothing.
TEST_F(ScanSession, FacesRefaitesApresUneModification)
{
    DocumentTir &document = session.document();
    dialogs.fichiers = {scan};
    session.AssocierScan(dialogs);
    attendLecture();
    ASSERT_TRUE(document.contexte().faceScannee(1));
    ASSERT_TRUE(document.contexte().faceScannee(2));
    const int pas = document.pile().count();
    bool relue = false;
    QObject::connect(&session, &SessionReleve::lectureScan,
                     [&relue](bool enCours) { relue = relue || enCours; });

    session.modifieReleve(
        QStringLiteral("Déplacer"), [](TReleve &r) { r.ProfilTrous[1].TeteTrou.X += 3; }, dialogs);
    EXPECT_FALSE(document.contexte().faceScannee(1));
    EXPECT_TRUE(document.contexte().faceScannee(2));
    EXPECT_TRUE(relue);
    attendLecture();
    EXPECT_TRUE(document.contexte().faceScannee(1));
    EXPECT_TRUE(ecartsMesures());
    EXPECT_FALSE(document.scanALire());
    EXPECT_EQ(document.pile().count(), pas + 1);

    session.Annuler(dialogs);
    EXPECT_FALSE(document.contexte().faceScannee(1));
    attendLecture();
    EXPECT_TRUE(document.contexte().faceScannee(1));

    relue = false;
    session.modifieReleve(
        QStringLiteral("Renommer"), [](TReleve &r) { r.ProfilTrous[1].NumeroTrou = 99; }, dialogs);
    EXPECT_FALSE(relue);
    EXPECT_TRUE(document.contexte().faceScannee(1));
}

// A scan that reaches the first front's corridor alone (a patch beside holes 1 to 6) is
// associated, the second front told as not reached and left on its profiles.
TEST_F(ScanSession, FrontNonAtteintAnnonce)
{
    const QString bord = dossier.filePath(QStringLiteral("bord.obj"));
    QFile f(bord);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("v 40 -15 4\nv 40 -14 4\nv 40 -15 5\nf 1 2 3\n");
    f.close();
    QStringList avis;
    QObject::connect(&session, &SessionReleve::avisScan,
                     [&avis](const QString &message) { avis << message; });
    dialogs.fichiers = {bord};
    session.AssocierScan(dialogs);
    attendLecture();
    ASSERT_TRUE(session.document().scan());
    EXPECT_TRUE(session.document().contexte().faceScannee(1));
    EXPECT_FALSE(session.document().contexte().faceScannee(2));
    EXPECT_EQ(avis,
              QStringList{QStringLiteral("Le scan « %1 » n'atteint pas le front 2 : ses trous "
                                         "sont contrôlés contre la face de ses profils.")
                              .arg(QDir::toNativeSeparators(bord))});
}

// A scan moved away since the save is told; the survey opens, against its profiles' band, and
// a save keeps the association for when the scan is back.
TEST_F(ScanSession, ScanDeplaceLeReleveSOuvreQuandMeme)
{
    dialogs.fichiers = {scan};
    session.AssocierScan(dialogs);
    attendLecture();
    dialogs.reponses = {true};
    session.Enregistrer(dialogs);
    ASSERT_TRUE(session.Fermer(dialogs));
    ASSERT_TRUE(QFile::rename(scan, scan + QStringLiteral(".ailleurs")));
    dialogs.vus.clear();
    session.OuvrirFichier(releve, dialogs, QString());
    ASSERT_TRUE(session.document().ReleveCharge());
    EXPECT_TRUE(dialogs.vus.join('\n').contains(
        QStringLiteral("Le scan associé au relevé, « %1 », est introuvable").arg(scan)))
        << dialogs.vus.join('\n').toStdString();
    EXPECT_TRUE(session.document().scan());
    EXPECT_FALSE(ecartsMesures());
    EXPECT_FALSE(session.document().scanALire());
}

// "Annuler" on the progress stops the read: nothing is associated.
TEST_F(ScanSession, LectureAnnulee)
{
    QByteArray gros;
    for (int k = 0; k < 400000; ++k)
        gros += QByteArray::number(30 + k % 7) + " " + QByteArray::number(-30 + k % 11) + " " +
                QByteArray::number(k % 13) + "\n";
    const QString nuage = dossier.filePath(QStringLiteral("gros.xyz"));
    QFile fichier(nuage);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(gros);
    fichier.close();
    dialogs.fichiers = {nuage};
    session.AssocierScan(dialogs);
    session.AnnulerLectureScan();
    attendLecture();
    EXPECT_FALSE(session.document().scan());
    EXPECT_EQ(session.document().pile().count(), 0);
    EXPECT_EQ(dialogs.vus, QStringList{QStringLiteral("open")});
}

// A survey closed while its scan is read takes the read with it: the survey opened next gets
// neither the faces nor a step.
TEST_F(ScanSession, FermerArreteLaLecture)
{
    dialogs.fichiers = {scan};
    session.AssocierScan(dialogs);
    ASSERT_TRUE(session.Fermer(dialogs));
    session.OuvrirFichier(releve, dialogs, QString());
    attendLecture();
    EXPECT_FALSE(session.document().scan());
    EXPECT_EQ(session.document().pile().count(), 0);
}

// The survey changed while its scan is read: the faces are those of the survey as it now is,
// here raised 100 m above the scan, which then covers no front.
TEST_F(ScanSession, ReleveModifiePendantLaLecture)
{
    dialogs.fichiers = {scan};
    session.AssocierScan(dialogs);
    session.modifieReleve(
        QStringLiteral("Relevé remonté"),
        [](TReleve &r) {
            for (int i = 1; r.ProfilTrous[i].NumeroFront != 0; ++i) {
                TProfil &p = r.ProfilTrous[i];
                p.TeteTrou.Z += 100;
                for (auto *points : {&p.PointsFront, &p.PointsTrou})
                    for (int k = 1; k <= DernierPoint(*points); ++k)
                        (*points)[k].Z += 100;
            }
        },
        dialogs);
    attendLecture();
    ASSERT_TRUE(session.document().scan());
    EXPECT_FALSE(session.document().contexte().faceScannee(1));
}

} // namespace
} // namespace talvex
