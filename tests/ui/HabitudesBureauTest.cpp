#include "FenetreEssai.h"

#include "session/MessagesPrincipale.h"
#include "ui/FichiersRecents.h"
#include "ui/PremierAffichage.h"
#include "ui/QtDialogs.h"
#include "ui/TraductionQt.h"

#include "VersionTalvex.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace talvex
{
namespace
{

class HabitudesBureau : public FenetreEssai
{
protected:
    QStringList recents() const
    {
        QStringList textes;
        for (QAction *a : menu("Recents1")->actions())
            textes << a->text();
        return textes;
    }
};

// Alt and the underlined letter open a menu, or run a command of the bar, also from a
// field, which types nothing: "Édition" answers the E key. Alt and a letter no menu has
// types nothing either.
TEST_F(HabitudesBureau, AltEtLaLettreSoulignee)
{
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    QLineEdit *champ = edit("EdtChantier");
    for (QWidget *cible : {static_cast<QWidget *>(fenetre.get()), static_cast<QWidget *>(champ)}) {
        cible->setFocus();
        for (auto [touche, nom] :
             {std::pair{Qt::Key_F, "Fichier1"}, std::pair{Qt::Key_E, "Edition1"},
              std::pair{Qt::Key_A, "Aide1"}}) {
            QTest::keyClick(QApplication::focusWidget(), touche, Qt::AltModifier);
            EXPECT_EQ(QApplication::activePopupWidget(), menu(nom))
                << nom << " " << cible->objectName().toStdString();
            if (QWidget *ouvert = QApplication::activePopupWidget())
                ouvert->close();
        }
    }
    EXPECT_EQ(menu("Edition1")->title(), QStringLiteral("&Édition"));
    QTest::keyClick(champ, Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(champ->text(), QString());
    QTest::keyClick(fenetre.get(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(dialogs.pris(), QStringList({"message: " + MessagesPrincipale::M4}));
}

// The caption names the survey's file; Qt's marker says it has unsaved edits.
TEST_F(HabitudesBureau, LeTitreNommeLeFichierEtMarqueLesModifications)
{
    ouvreEssai();
    EXPECT_EQ(fenetre->windowTitle(), "Talvex 4.6 — essai.rel[*]");
    EXPECT_FALSE(fenetre->isWindowModified());
    tape(edit("EdtRecul"), QStringLiteral("4"));
    EXPECT_TRUE(fenetre->isWindowModified());
    action("Annuler1")->trigger();
    EXPECT_FALSE(fenetre->isWindowModified());
    action("Retablir1")->trigger();
    const QString autre = dossier.filePath(QStringLiteral("autre.rel"));
    dialogs.fichiers.push_back(autre);
    action("Enregistrersous1")->trigger();
    EXPECT_EQ(fenetre->windowTitle(), "Talvex 4.6 — autre.rel[*]");
    EXPECT_FALSE(fenetre->isWindowModified());
    action("Fermer1")->trigger();
    EXPECT_EQ(fenetre->windowTitle(), "Talvex 4.6[*]");
    EXPECT_FALSE(fenetre->isWindowModified());
}

TEST_F(HabitudesBureau, AProposDonneLaVersionLaLicenceEtQt)
{
    action("APropos1")->trigger();
    const QStringList vus = dialogs.pris();
    ASSERT_EQ(vus.size(), 1);
    EXPECT_TRUE(vus[0].startsWith("about: Talvex, version " TALVEX_VERSION "\n"))
        << vus[0].toStdString();
    EXPECT_TRUE(vus[0].contains("Licence : "));
    EXPECT_TRUE(vus[0].endsWith(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
}

// Opened and saved survey files come back in a new window; a file gone since is removed
// with a message.
TEST_F(HabitudesBureau, FichiersRecentsDUneFenetreALAutre)
{
    const QString essai = ouvreEssai();
    const QString copie = dossier.filePath(QStringLiteral("copie.rel"));
    dialogs.fichiers.push_back(copie);
    action("Enregistrersous1")->trigger();
    action("Fermer1")->trigger();
    EXPECT_EQ(recents(), QStringList({"&1 " + copie, "&2 " + essai}));

    fenetre = std::make_unique<TFPrincipale>(f, &dialogs);
    ASSERT_EQ(recents(), QStringList({"&1 " + copie, "&2 " + essai}));
    menu("Recents1")->actions().at(1)->trigger();
    EXPECT_TRUE(session().document().ReleveCharge());
    EXPECT_EQ(session().document().Releve()->NomReleve, essai);
    EXPECT_EQ(recents(), QStringList({"&1 " + essai, "&2 " + copie}));
    action("Fermer1")->trigger();

    QFile::remove(copie);
    dialogs.pris();
    menu("Recents1")->actions().at(1)->trigger();
    EXPECT_EQ(dialogs.pris(),
              QStringList({"message: Le fichier « " + copie +
                           " » n'existe plus : il est retiré des fichiers récents."}));
    EXPECT_FALSE(session().document().ReleveCharge());
    EXPECT_EQ(recents(), QStringList({"&1 " + essai}));
}

TEST_F(HabitudesBureau, LesHuitDerniersLePlusRecentDAbord)
{
    FichiersRecents liste;
    for (int i = 1; i <= 9; ++i)
        liste.ajoute(dossier.filePath(QStringLiteral("%1.rel").arg(i)));
    liste.ajoute(dossier.filePath(QStringLiteral("5.rel")));
    QStringList attendus;
    for (int i : {5, 9, 8, 7, 6, 4, 3, 2})
        attendus << dossier.filePath(QStringLiteral("%1.rel").arg(i));
    EXPECT_EQ(liste.liste(), attendus);
}

// Below the designed size the window scrolls: every control can be brought into view
// whole, and no label is cut, "Détail relevé" included.
TEST_F(HabitudesBureau, UnPetitEcranFaitDefilerSansRienCouper)
{
    ouvreEssai();
    action("Vuededessus1")->trigger();
    ASSERT_EQ(controle<QLabel>("Label11")->text(), "Détail relevé");
    auto *defilement = controle<QScrollArea>("Defilement");
    for (QSize taille : {QSize(1366, 768), QSize(800, 600)}) {
        fenetre->resize(taille);
        QCoreApplication::processEvents();
        const QRect vue = defilement->viewport()->rect();
        ASSERT_LT(vue.height(), 800);
        for (QWidget *w : defilement->widget()->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) &&
                !qobject_cast<QAbstractButton *>(w) && !qobject_cast<QPlainTextEdit *>(w))
                continue;
            if (qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            // The whole control, not only its text cursor as ensureWidgetVisible would.
            const QPoint centre = w->mapTo(defilement->widget(), w->rect().center());
            defilement->ensureVisible(centre.x(), centre.y(), w->width() / 2 + 1,
                                      w->height() / 2 + 1);
            const QRect place(w->mapTo(defilement->viewport(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(vue.contains(place)) << w->objectName().toStdString() << " at "
                                             << taille.width() << "x" << taille.height();
        }
        for (QLabel *l : defilement->widget()->findChildren<QLabel *>())
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    }
}

// Qt's own dialogs speak French on a French system, and only there.
TEST(TraductionQt, FrancaiseSurUnSystemeFrancais)
{
    EXPECT_EQ(ChargeTraductionQt(*QCoreApplication::instance(), QLocale(QLocale::English)),
              nullptr);
    std::unique_ptr<QTranslator> traduction(
        ChargeTraductionQt(*QCoreApplication::instance(), QLocale(QLocale::French)));
    ASSERT_NE(traduction, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
}

// The real file dialogs: the kinds of file offered, and ".rel" added to a name typed bare.
TEST_F(HabitudesBureau, DialoguesDeFichiers)
{
    QtDialogs vrais(fenetre.get());
    QStringList filtres;
    QTimer::singleShot(0, [&] {
        auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        filtres = dialogue->nameFilters();
        dialogue->reject();
    });
    EXPECT_EQ(vrais.openFile(), std::nullopt);
    EXPECT_EQ(filtres, QStringList({"Relevés Talvex (*.rel)", "Textes de l'appareil (*.txt)",
                                    "Tous les fichiers (*)"}));

    QTimer::singleShot(0, [&] {
        auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        dialogue->selectFile(dossier.filePath(QStringLiteral("nouveau")));
        QMetaObject::invokeMethod(dialogue, "accept");
    });
    EXPECT_EQ(vrais.saveFile(), dossier.filePath(QStringLiteral("nouveau.rel")));
}

// What came with a survey is told by a box that holds nothing up: the call returns with the
// box shown over the window, which goes on working; OK closes it.
TEST_F(HabitudesBureau, UneAnnonceNeRetientRien)
{
    QtDialogs vrais(fenetre.get());
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    vrais.annonce(QStringLiteral("Forages chargés avec le relevé"));
    auto *boite = fenetre->findChild<QMessageBox *>();
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(boite->isVisible());
    EXPECT_EQ(boite->text(), QStringLiteral("Forages chargés avec le relevé"));
    QPointer<QMessageBox> suivie(boite);
    boite->button(QMessageBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(suivie.isNull());
}

// Told as the window is shown, before it is on screen (a survey named on the command line),
// the box waits for the window's first frame instead of holding it back.
TEST_F(HabitudesBureau, UneAnnonceAuDemarrageSuitLePremierAffichage)
{
    QtDialogs vrais(fenetre.get());
    bool peinte = false;
    ApresPremierAffichage(*fenetre, [&] { peinte = true; });
    fenetre->show();
    vrais.annonce(QStringLiteral("Paramètres de tir chargés avec le relevé"));
    EXPECT_EQ(fenetre->findChild<QMessageBox *>(), nullptr);
    QMessageBox *boite = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (boite = fenetre->findChild<QMessageBox *>()); }));
    EXPECT_TRUE(peinte);
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(boite->isVisible());
    boite->button(QMessageBox::Ok)->click();
}

} // namespace
} // namespace talvex
