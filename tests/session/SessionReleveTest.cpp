#include "ScriptedDialogs.h"

#include "canvas/RecordingCanvas.h"
#include "files/ContenuFichier.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"
#include "session/MessagesPrincipale.h"
#include "session/SessionReleve.h"
#include "views/DessinProfil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace talvex
{
namespace
{

using namespace MessagesPrincipale;

const QString Echantillon = QStringLiteral(TALVEX_SAMPLES "/sample.rel");

// A session with a recording canvas and no window: what it shows is kept field by field.
class Session : public ::testing::Test
{
protected:
    Session()
    {
        QObject::connect(&session.presentation(), &PresentationReleve::champsChange,
                         [this](const TextesChamps &c) {
                             for (const auto &[champ, texte] : c)
                                 champs[champ] = texte;
                         });
    }

    const TProfil &courant() const { return *session.presentation().profilCourant(); }

    // The sample comes with its blast parameters and the tracks of three holes, both told in
    // one box.
    void ouvreEchantillon()
    {
        session.OuvrirFichier(Echantillon, dialogs, QString());
        ASSERT_TRUE(session.document().ReleveCharge());
        EXPECT_EQ(session.document().BanquettePrevue(), 3.3);
        EXPECT_EQ(session.document().forages().trous.size(), 3u);
        const QStringList vus = dialogs.pris();
        ASSERT_EQ(vus.size(), 1);
        EXPECT_TRUE(vus[0].startsWith(QStringLiteral("message: Paramètres de tir chargés")));
        EXPECT_TRUE(vus[0].contains(QStringLiteral("\nForages chargés avec le relevé")));
    }

    FormatSettings f = FormatSettings::francais();
    ScriptedDialogs dialogs;
    SessionReleve session{f};
    std::map<ChampAffiche, QString> champs;
    QTemporaryDir dossier;
};

// A received survey: a bad target height stops before anything is converted and keeps the
// text; the survey has no name, so closing with "Oui" goes through the save dialog, and
// cancelling that dialog keeps the survey.
TEST_F(Session, UnReleveRecuSeChargeEtSEnregistreAvantDeFermer)
{
    ASSERT_TRUE(session.TransfertKorvane(dialogs));
    EXPECT_EQ(session.document().etat(), EtatDocument::TransfertOuvert);
    session.document().recoitTransfert(
        ContenuFichier(QStringLiteral(TALVEX_SAMPLES "/sample.txt")));
    session.montreVue(Vue::Profil, dialogs, QStringLiteral("1.5"));
    EXPECT_EQ(dialogs.pris(),
              QStringList({"error: '1.5' n'est pas une valeur en virgule flottante correcte"}));
    EXPECT_FALSE(session.document().ReleveCharge());
    EXPECT_TRUE(session.document().DonneesTransferees());

    session.montreVue(Vue::Profil, dialogs, QStringLiteral("1,5"));
    ASSERT_TRUE(session.document().ReleveCharge());
    EXPECT_EQ(session.document().etat(), EtatDocument::RecuModifie);
    EXPECT_DOUBLE_EQ(courant().Hauteurmire, 1.5);
    EXPECT_EQ(champs[ChampAffiche::PlanDeTir], "");
    EXPECT_EQ(champs[ChampAffiche::Front], "1");
    EXPECT_EQ(champs[ChampAffiche::TitreDetails], "Détail Profil");
    EXPECT_FALSE(session.document().ReleveEnregistre());

    dialogs.questions = {Reponse::Oui, Reponse::Oui};
    dialogs.fichiers = {QString(), dossier.filePath(QStringLiteral("recu.rel"))};
    EXPECT_FALSE(session.Fermer(dialogs));
    EXPECT_TRUE(session.document().ReleveCharge());
    EXPECT_TRUE(session.Fermer(dialogs));
    EXPECT_EQ(dialogs.pris(), QStringList({"question: " + Q2, "save", "question: " + Q2, "save"}));
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("recu.rel"))));
    EXPECT_EQ(session.document().etat(), EtatDocument::Libre);
    EXPECT_FALSE(session.document().DonneesTransferees());
    EXPECT_EQ(champs[ChampAffiche::Front], "");
}

// Closing a survey with tracks leaves the fields and the drawing empty: nothing of it is drawn
// again as its tracks go.
TEST_F(Session, FermerAvecDesForagesNeRedessineRien)
{
    ouvreEchantillon();
    ASSERT_TRUE(session.Fermer(dialogs));
    for (ChampAffiche champ : {ChampAffiche::Front, ChampAffiche::Recul, ChampAffiche::Details})
        EXPECT_EQ(champs[champ], QString()) << CleChamp(champ).toStdString();
    EXPECT_TRUE(session.document().forages().vide());
    EXPECT_EQ(session.presentation().image().operations().back().type,
              OperationCanvas::Type::FillRect); // cleared last
}

// An instrument's text kept in a file opens as if received: the target height typed is used,
// and no survey file holds it, so saving asks where.
TEST_F(Session, UnTexteDeLAppareilSOuvreCommeRecu)
{
    const QString nom = dossier.filePath(QStringLiteral("chantier.txt"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVEX_SAMPLES "/sample.txt"), nom));
    session.OuvrirFichier(nom, dialogs, QStringLiteral("1,5"));
    ASSERT_TRUE(session.document().ReleveCharge());
    EXPECT_EQ(session.document().etat(), EtatDocument::ReleveModifie);
    EXPECT_DOUBLE_EQ(courant().Hauteurmire, 1.5);
    EXPECT_TRUE(session.document().Releve()->NomReleve.isEmpty());
    EXPECT_FALSE(session.document().ReleveEnregistre());
    dialogs.pris();
    dialogs.fichiers = {QString()};
    session.Enregistrer(dialogs);
    EXPECT_EQ(dialogs.pris(), QStringList{QStringLiteral("save")});
}

using Saisie = void (SessionReleve::*)(const QString &, Dialogs &);

// Values the ground cannot hold are refused with their range, before anything changes;
// the limits themselves are taken, and a negative subdrilling is a real one.
TEST_F(Session, LesValeursImpossiblesSontRefuseesAvecLeurDomaine)
{
    ouvreEchantillon();
    const QString positif =
        QStringLiteral("error: Valeur refusée pour %1 : elle doit être supérieure ou égale à 0.");
    const QString longueur = QStringLiteral(
        "error: Valeur refusée pour Longueur forée : elle doit être comprise entre 0 et 1000 m.");
    const QString inclinaison = QStringLiteral(
        "error: Valeur refusée pour Incl : elle doit être comprise entre 0 et 89 degrés.");
    struct Cas {
        Saisie saisie;
        const char *texte;
        QString refus; // empty: taken
    };
    const Cas cas[] = {
        {&SessionReleve::saisitRecul, "-0,1", positif.arg("Recul")},
        {&SessionReleve::saisitRecul, "0", {}},
        {&SessionReleve::saisitInclinaison, "90", inclinaison},
        {&SessionReleve::saisitInclinaison, "-1", inclinaison},
        {&SessionReleve::saisitInclinaison, "89", {}},
        {&SessionReleve::saisitInclinaison, "0", {}},
        {&SessionReleve::saisitHauteurMire, "-1", positif.arg("Hauteur Mire")},
        {&SessionReleve::saisitLongueurForee, "-2", longueur},
        {&SessionReleve::saisitLongueurForee, "1000,5", longueur},
        {&SessionReleve::saisitBanquettePrevue, "-1.5",
         QStringLiteral("error: Banquette prévue (m) : '-1.5' doit être 0 (aucune) ou compris "
                        "entre 0,5 et 20 m")},
        {&SessionReleve::saisitSurforation, "-0,5", {}},
        {&SessionReleve::saisitSurforation, "2000",
         QStringLiteral("error: Valeur refusée pour Surforation : la longueur forée qui en "
                        "résulte doit être comprise entre 0 et 1000 m.")},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.texte);
        const int etapes = session.document().pile().count();
        const QByteArray avant =
            QByteArray(reinterpret_cast<const char *>(&courant().TeteTrou), sizeof(TPoint));
        (session.*c.saisie)(QString::fromUtf8(c.texte), dialogs);
        if (c.refus.isEmpty()) {
            EXPECT_TRUE(dialogs.pris().isEmpty());
            EXPECT_EQ(session.document().pile().count(), etapes + 1);
            continue;
        }
        EXPECT_EQ(dialogs.pris(), QStringList({c.refus}));
        EXPECT_EQ(session.document().pile().count(), etapes);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&courant().TeteTrou), sizeof(TPoint)),
                  avant);
    }
    session.saisitEspacement(QStringLiteral("-3"), dialogs);
    EXPECT_EQ(dialogs.pris(), QStringList({positif.arg("Espacement")}));
}

// Opening, browsing every profile and the top view, and showing the survey again change
// nothing that could be saved: no step, nothing asked on closing.
TEST_F(Session, RegarderNEstPasModifier)
{
    ouvreEchantillon();
    const TReleve &r = *session.document().Releve();
    for (int i = 1; r.ProfilTrous[i].NumeroFront != 0; ++i)
        session.ChoisitProfil(r.ProfilTrous[i].NumeroFront, r.ProfilTrous[i].NumeroTrou, dialogs);
    session.montreVue(Vue::Dessus, dialogs, {});
    session.selectionneFront(QStringLiteral("2"), dialogs);
    session.montreVue(Vue::Profil, dialogs, QString());
    EXPECT_EQ(session.document().pile().count(), 0);
    EXPECT_TRUE(session.document().ReleveEnregistre());
    EXPECT_TRUE(session.Fermer(dialogs));
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// What `make run` first shows means something: the first profile's burdens in the three
// colours of the planned burden, a volume, and a map of front 1 in the three colours.
TEST_F(Session, LEchantillonMontreSesCouleursEtSesVolumes)
{
    ouvreEchantillon();
    std::set<Couleur> couleurs;
    for (int k = 1; k <= DernierPoint(courant().PointsTrou); ++k)
        couleurs.insert(
            CouleurBanquette(BanquetteNiveau(courant(), k), session.document().BanquettePrevue()));
    EXPECT_EQ(couleurs, std::set<Couleur>({clRed, clGreen, clBlue}));
    EXPECT_EQ(champs[ChampAffiche::Espacement], "3,5");
    EXPECT_GT(StrToFloat(champs[ChampAffiche::Volume], f), 100);

    session.montreVue(Vue::Carte, dialogs, {});
    std::map<QString, int> triangles;
    for (const QString &ligne : session.presentation().image().lignes())
        if (ligne.startsWith(QStringLiteral("Polygon ")) && ligne.count(QLatin1Char(' ')) == 7)
            ++triangles[ligne.section(QLatin1Char(' '), 1, 1)];
    for (const char *couleur : {"0000FF", "008000", "FF0000"})
        EXPECT_GE(triangles[QString::fromLatin1(couleur)], 5) << couleur;
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// The context every computation reads follows each step and its undo: a profile typed has
// its own hole points again, the parameters are those set.
TEST_F(Session, LeContexteSuitChaqueChangement)
{
    ouvreEchantillon();
    const int index = session.presentation().IndexProfilCourant();
    const auto trou = [&](int k) {
        return session.document().contexte().releve().ProfilTrous[index].PointsTrou[k];
    };
    TProfil attendu = courant();
    const TPoint avant = trou(3);
    EXPECT_EQ(session.document().contexte().forages().trous.size(), 3u);
    session.saisitInclinaison(QStringLiteral("12"), dialogs);
    attendu.Inclinaison = 12;
    CalculPointTrou(attendu.AngleHorizontal, attendu);
    EXPECT_EQ(trou(3).X, attendu.PointsTrou[3].X);
    EXPECT_EQ(trou(3).Z, attendu.PointsTrou[3].Z);
    EXPECT_NE(trou(3).X, avant.X);
    session.Annuler(dialogs);
    EXPECT_EQ(trou(3).X, avant.X);
    session.document().modifieParametre(&ParametresTir::bourrage, 2.5);
    EXPECT_EQ(session.document().contexte().parametres().bourrage, 2.5);
}

// The volume takes the subdrilling as its field writes it, one decimal, whatever was typed
// and whichever field was typed last.
TEST_F(Session, LeVolumePrendLaSurforationArrondie)
{
    ouvreEchantillon();
    session.saisitEspacement(QStringLiteral("9"), dialogs);
    session.saisitSurforation(QStringLiteral("1,249"), dialogs);
    EXPECT_EQ(champs[ChampAffiche::Volume], F3(CalculVolume(courant(), 1.2), f));
    session.saisitEspacement(QStringLiteral("8"), dialogs);
    EXPECT_EQ(champs[ChampAffiche::Volume], F3(CalculVolume(courant(), 1.2), f));
    EXPECT_NE(F3(CalculVolume(courant(), 1.249), f), F3(CalculVolume(courant(), 1.2), f));
}

// Other code adds its own steps: undo puts every profile back and shows it again.
TEST_F(Session, UneEtapeVenueDAilleursSAnnule)
{
    ouvreEchantillon();
    int modifications = 0;
    QObject::connect(&session.document(), &DocumentTir::releveModifie, [&] { ++modifications; });
    const double espacement = session.document().Releve()->ProfilTrous[2].Espacement;
    session.modifieReleve(
        QStringLiteral("Import des traces"),
        [](TReleve &r) {
            for (int i = 1; r.ProfilTrous[i].NumeroFront != 0; ++i)
                r.ProfilTrous[i].Espacement = 9;
        },
        dialogs);
    EXPECT_EQ(session.document().pile().undoText(), "Import des traces");
    EXPECT_EQ(session.document().Releve()->ProfilTrous[2].Espacement, 9);
    EXPECT_EQ(champs[ChampAffiche::Espacement], "9,0");
    EXPECT_FALSE(session.document().ReleveEnregistre());
    session.Annuler(dialogs);
    EXPECT_EQ(session.document().Releve()->ProfilTrous[2].Espacement, espacement);
    EXPECT_NE(champs[ChampAffiche::Espacement], "9,0");
    EXPECT_TRUE(session.document().ReleveEnregistre());
    EXPECT_EQ(modifications, 2);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// A change that fails half-way is no step and leaves nothing half-changed.
TEST_F(Session, UneEtapeQuiEchoueNeLaisseRien)
{
    ouvreEchantillon();
    const double espacement = session.document().Releve()->ProfilTrous[2].Espacement;
    session.modifieReleve(
        QStringLiteral("Conception du front"),
        [](TReleve &r) {
            r.ProfilTrous[2].Espacement = 9;
            throw ErreurConversion(QStringLiteral("refusé"));
        },
        dialogs);
    EXPECT_EQ(dialogs.pris(), QStringList({"error: refusé"}));
    EXPECT_EQ(session.document().Releve()->ProfilTrous[2].Espacement, espacement);
    EXPECT_FALSE(session.document().pile().canUndo());
    EXPECT_TRUE(session.document().ReleveEnregistre());
}

} // namespace
} // namespace talvex

namespace talvex
{
namespace
{

// The blast parameters: a survey without its own file takes those last used; each change is a
// step named after the parameter that leaves the survey to be saved; saving writes them beside
// it; reopening reads them and says so; a faulty file is named and the last used stay.
TEST_F(Session, ParametresDeTirGardesAvecLeReleve)
{
    const QString nom = dossier.filePath(QStringLiteral("chantier.rel"));
    ASSERT_TRUE(QFile::copy(Echantillon, nom));
    ParametresTir derniers;
    derniers.banquettePrevue = 3;
    session.document().setParametresMemorises(derniers);
    session.OuvrirFichier(nom, dialogs, QString());
    EXPECT_EQ(dialogs.pris(), QStringList());
    EXPECT_EQ(session.document().BanquettePrevue(), 3);
    EXPECT_EQ(champs[ChampAffiche::BanquettePrevue], QStringLiteral("3,00"));

    session.document().modifieParametre(&ParametresTir::bourrage, 2.5);
    EXPECT_EQ(session.document().pile().undoText(), QStringLiteral("Bourrage"));
    EXPECT_FALSE(session.document().ReleveEnregistre());
    session.Annuler(dialogs);
    EXPECT_FALSE(session.document().parametres().bourrage);
    EXPECT_TRUE(session.document().ReleveEnregistre());
    session.Retablir(dialogs);
    EXPECT_EQ(session.document().Bourrage(), 2.5);

    dialogs.fichiers.push_back(nom);
    session.EnregistrerSous(dialogs);
    EXPECT_TRUE(session.document().ReleveEnregistre());
    ASSERT_TRUE(session.Fermer(dialogs));
    session.document().setParametresMemorises({});
    dialogs.pris();
    session.OuvrirFichier(nom, dialogs, QString());
    const QString tir = dossier.filePath(QStringLiteral("chantier.tir"));
    EXPECT_EQ(
        dialogs.pris(),
        QStringList{QStringLiteral("message: Paramètres de tir chargés avec le relevé : « %1 ».")
                        .arg(QDir::toNativeSeparators(tir))});
    EXPECT_EQ(session.document().Bourrage(), 2.5);
    EXPECT_EQ(session.document().BanquettePrevue(), 3);
    EXPECT_TRUE(session.document().ReleveEnregistre());

    ASSERT_TRUE(session.Fermer(dialogs));
    QFile fichier(tir);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write(R"({"format": "talvex-tir", "version": 1, "parametres": {"bourrage": -1}})");
    fichier.close();
    session.document().setParametresMemorises(derniers);
    session.OuvrirFichier(nom, dialogs, QString());
    const QStringList vus = dialogs.pris();
    ASSERT_EQ(vus.size(), 1);
    EXPECT_TRUE(
        vus[0].contains(QStringLiteral("« bourrage » : « -1 » doit être compris entre 0 et 50 m")))
        << vus[0].toStdString();
    EXPECT_EQ(session.document().parametres(), derniers);
    EXPECT_TRUE(session.presentation().profilCourant());
}

} // namespace
} // namespace talvex
