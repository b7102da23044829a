#include "FenetreEssai.h"
#include "PdfLu.h"
#include "affichage/TableVues.h"

#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

namespace talvex
{
namespace
{

using essai::LitPdf;
using essai::PdfLu;

class Impression : public FenetreEssai
{
protected:
    // The next print dialog confirmed with a PDF file, read back after `commande`.
    PdfLu imprime(QPushButton *bouton)
    {
        const QString pdf = dossier.filePath(QStringLiteral("impression.pdf"));
        QFile::remove(pdf);
        dialogs.pdfs.push_back(pdf);
        bouton->click();
        return LitPdf(pdf);
    }

    // "Rapport de tir" confirmed with rapport.pdf, read back; its dialog the only box shown.
    PdfLu imprimeRapport()
    {
        const QString pdf = fichierRapport();
        dialogs.pdfs.push_back(pdf);
        action("RapportTir1")->trigger();
        EXPECT_EQ(dialogs.pris(), QStringList{QStringLiteral("print")});
        return LitPdf(pdf);
    }
    QString fichierRapport() const { return dossier.filePath(QStringLiteral("rapport.pdf")); }

    // What pdfinfo reads of the document's metadata; empty where poppler is not installed.
    static QString InfoPdf(const QString &pdf)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        return info.waitForFinished() ? QString::fromUtf8(info.readAllStandardOutput()) : QString();
    }
    static bool Info(const QString &info, const QString &cle, const QString &valeur)
    {
        return info.isEmpty() ||
               info.contains(QRegularExpression(cle + QStringLiteral(": +") + valeur));
    }

    // A word of page `page` at (x, y) cm of the printable area, 5 mm inside the sheet.
    static bool mot(const PdfLu &pdf, const QString &texte, int page, double x, double y)
    {
        for (const auto &m : pdf.mots)
            if (m.page == page && m.texte == texte && std::abs(m.x - x - 0.5) < 0.05 &&
                std::abs(m.y - y - 0.5) < 0.15)
                return true;
        return false;
    }
};

TEST_F(Impression, ImprimerLaVueAfficheeEnPortrait)
{
    ouvreEssai({{1, 1}, {1, 2}, {2, 3}});
    // The profile view: the dialog's landscape is overridden, "Releve Dravik" at 26.5 cm.
    PdfLu pdf = imprime(bouton("Btnimprimer"));
    EXPECT_EQ(dialogs.pris(), QStringList{QStringLiteral("print")});
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(mot(pdf, QStringLiteral("Releve"), 1, 1.5, 26.5));
    EXPECT_TRUE(mot(pdf, QStringLiteral("0"), 1, 1.5, 6.3));

    action("Vuededessus1")->trigger();
    dialogs.pris();
    pdf = imprime(bouton("Btnimprimer"));
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(mot(pdf, QStringLiteral("Prof"), 1, 1.3, 5.5));
    EXPECT_TRUE(mot(pdf, QStringLiteral("Longueur"), 1, 1.3, 5.5 + 0.8 * 4));
}

// Each row of the view table is a command of the menu bar, with its text; showing its view
// and "Imprimer" prints the view's page (the 3-D view prints from its own window).
TEST_F(Impression, ChaqueVueDeLaTableAuMenuEtALImpression)
{
    ouvreEssai({{1, 1}, {1, 2}, {2, 3}});
    for (const DescriptionVue &vue : TableVues()) {
        QAction *commande = action(vue.action);
        ASSERT_NE(commande, nullptr);
        EXPECT_EQ(commande->text(), vue.texteMenu);
        EXPECT_TRUE(fenetre->menuBar()->actions().contains(commande)) << vue.action;
        // Printed from its own window (tests/ui3d).
        if (vue.fenetrePropre)
            continue;
        commande->trigger();
        dialogs.pris();
        EXPECT_EQ(session().presentation().vue(), vue.vue) << vue.nom;
        EXPECT_EQ(imprime(bouton("Btnimprimer")).pages, 1) << vue.nom;
        EXPECT_EQ(dialogs.pris(), QStringList{QStringLiteral("print")}) << vue.nom;
    }
}

TEST_F(Impression, TableauEtProfilsDuFrontChoisi)
{
    ouvreEssai({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}});
    PdfLu pdf = imprime(bouton("BtnImprimeTouslesProfils"));
    EXPECT_EQ(pdf.pages, 2);
    EXPECT_TRUE(mot(pdf, QStringLiteral("Trou"), 2, 1.5, 1.5));
    pdf = imprime(bouton("BtnImprimeTableau"));
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(mot(pdf, QStringLiteral("5"), 1, 1.6, 4 + 4.7));
    EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("print"), QStringLiteral("print")}));
}

// The preview draws what the print command prints: its pages, sent to a PDF as the preview
// window asks for them, hold the same words at the same places.
TEST_F(Impression, LApercuMontreCeQueLaCommandeImprime)
{
    ouvreEssai({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}});
    const auto mots = [](const PdfLu &pdf) {
        QStringList liste;
        for (const auto &m : pdf.mots)
            liste << QStringLiteral("%1 %2 %3 %4")
                         .arg(m.page)
                         .arg(m.x, 0, 'f', 2)
                         .arg(m.y, 0, 'f', 2)
                         .arg(m.texte);
        return liste;
    };
    for (auto [commande, apercu] :
         {std::pair{"Btnimprimer", "ApercuVue1"}, std::pair{"BtnImprimeTableau", "ApercuTableau1"},
          std::pair{"BtnImprimeTouslesProfils", "ApercuProfils1"}}) {
        const PdfLu imprime = this->imprime(bouton(commande));
        const QString fichier = dossier.filePath(QStringLiteral("apercu.pdf"));
        QFile::remove(fichier);
        dialogs.apercus.push_back(fichier);
        action(apercu)->trigger();
        const PdfLu vu = LitPdf(fichier);
        EXPECT_EQ(dialogs.pris(), QStringList({"print", "preview"})) << apercu;
        EXPECT_EQ(vu.pages, imprime.pages) << apercu;
        ASSERT_FALSE(vu.mots.empty()) << apercu;
        EXPECT_EQ(mots(vu), mots(imprime)) << apercu;
    }

    // Nothing to print, nothing to preview: the front's message, no window.
    choisit(combo("CBoxFront"), QStringLiteral("7"));
    dialogs.pris();
    action("ApercuTableau1")->trigger();
    EXPECT_EQ(dialogs.pris(),
              QStringList{QStringLiteral("message: Aucun profil du relevé ne porte le numéro de "
                                         "front 7 : rien n'est imprimé.")});
}

// With the map shown, "Imprimer" prints the map on one landscape page; its preview shows the
// same.
TEST_F(Impression, ImprimerLaCarteEnPaysage)
{
    ouvreEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
    action("Cartedesbanquettes1")->trigger();
    dialogs.pris();
    const PdfLu pdf = imprime(bouton("Btnimprimer"));
    EXPECT_EQ(dialogs.pris(), QStringList{QStringLiteral("print")});
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_NEAR(pdf.tailles[0].largeur, 29.7, 0.1);
    EXPECT_TRUE(mot(pdf, QStringLiteral("Carte"), 1, 1.5, 1.2));
    EXPECT_NE(pdf.mot(QStringLiteral("hauteur")), nullptr); // the scale bar's

    const QString fichier = dossier.filePath(QStringLiteral("apercu.pdf"));
    dialogs.apercus.push_back(fichier);
    action("ApercuVue1")->trigger();
    const PdfLu vu = LitPdf(fichier);
    EXPECT_EQ(vu.pages, 1);
    EXPECT_NEAR(vu.tailles[0].largeur, 29.7, 0.1);
    EXPECT_EQ(vu.mots.size(), pdf.mots.size());
}

// "Rapport de tir": one job of the chosen front, every page numbered, the map's and the 3-D
// view's pages turned;
// the preview draws the same. Without the plan's inputs, the reason comes before any dialog.
TEST_F(Impression, RapportDeTirDuFrontChoisi)
{
    const QString releve = ouvreEssai({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}});
    const PdfLu lu = imprimeRapport();
    const QString pdf = fichierRapport();
    // Summary, map, 3-D view, top view, hole coordinates, check, plan, sequence, two pages of
    // four profiles.
    ASSERT_EQ(lu.pages, 10);
    for (int page = 1; page <= 10; ++page) {
        const bool paysage = page == 2 || page == 3;
        EXPECT_NEAR(lu.tailles[static_cast<size_t>(page - 1)].largeur, paysage ? 29.7 : 21, 0.1);
        EXPECT_TRUE(mot(lu, QString::number(page), page, paysage ? 27.17 : 18.47, 0.15)) << page;
    }
    EXPECT_TRUE(mot(lu, QStringLiteral("Rapport"), 1, 1.5, 1.2));
    EXPECT_NE(lu.mot(releve, 1), nullptr); // the survey's file
    EXPECT_TRUE(mot(lu, QStringLiteral("Carte"), 2, 1.5, 1.2));
    EXPECT_TRUE(mot(lu, QStringLiteral("Vue"), 3, 1.5, 1.2));
    EXPECT_TRUE(mot(lu, QStringLiteral("Coordonnées"), 5, 1.5, 1.2));
    EXPECT_TRUE(mot(lu, QStringLiteral("Séquence"), 8, 1.5, 1.2));
    // The dialog proposed a file named after the survey and the front, beside the survey; the
    // document carries that title.
    EXPECT_EQ(dialogs.proposes.back(), dossier.filePath(QStringLiteral("essai-rapport-F1.pdf")));
    const QString info = InfoPdf(pdf);
    EXPECT_TRUE(Info(info, QStringLiteral("Title"), QStringLiteral("essai-rapport-F1")))
        << info.toStdString();
    EXPECT_TRUE(Info(info, QStringLiteral("Creator"), QStringLiteral("Talvex")));

    const QString fichier = dossier.filePath(QStringLiteral("apercu.pdf"));
    dialogs.apercus.push_back(fichier);
    action("ApercuRapport1")->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList{QStringLiteral("preview")});
    const PdfLu vu = LitPdf(fichier);
    EXPECT_EQ(vu.pages, 10);
    EXPECT_EQ(vu.mots.size(), lu.mots.size());

    ParametresTir sansDiametre = session().document().parametres();
    sansDiametre.diametre.reset();
    session().document().modifieParametres(QStringLiteral("Diamètre"), sansDiametre);
    action("RapportTir1")->trigger();
    EXPECT_EQ(dialogs.pris(),
              QStringList{QStringLiteral("error: Diamètre (mm) : une valeur est nécessaire")});
}

// The blast's date and time, shot-firer and product, typed in the plan's window, are one step
// each, kept in the blast, and the report prints them with the shot-firer's box to sign.
TEST_F(Impression, LeRapportPorteLeTirEtLeVisa)
{
    ouvreEssai({{1, 1}, {1, 2}, {1, 3}});
    action("Plandechargement1")->trigger();
    tape(edit("EdtDateTir"), QStringLiteral("3/1/2027 14:30"));
    EXPECT_EQ(dialogs.pris(), QStringList{QString::fromUtf8(
                                  "error: Date et heure du tir : « 3/1/2027 14:30 » n'est pas une "
                                  "date et heure JJ/MM/AAAA HH:MM")});
    EXPECT_EQ(edit("EdtDateTir")->text(), QString());
    tape(edit("EdtDateTir"), QStringLiteral("03/01/2027 14:30"));
    tape(edit("EdtBoutefeu"), QString::fromUtf8("Noël Garnier"));
    tape(edit("EdtProduit"), QString::fromUtf8("Émulsion"));
    EXPECT_TRUE(dialogs.pris().isEmpty());
    const ParametresTir &p = session().document().parametres();
    EXPECT_EQ(p.dateTir, QDateTime(QDate(2027, 1, 3), QTime(14, 30)));
    EXPECT_EQ(p.boutefeu, QString::fromUtf8("Noël Garnier"));
    EXPECT_EQ(action("Annuler1")->text(), QStringLiteral("&Annuler Produit explosif"));

    const PdfLu lu = imprimeRapport();
    const QString pdf = fichierRapport();
    ASSERT_GT(lu.pages, 0);
    for (const char *texte : {"14:30", "Garnier", "Émulsion", "Visa", "Signature"})
        EXPECT_NE(lu.mot(QString::fromUtf8(texte), 1), nullptr) << texte;
    // The shot-firer signs the file too: its author, beside its title.
    const QString info = InfoPdf(pdf);
    EXPECT_TRUE(Info(info, QStringLiteral("Author"), QString::fromUtf8("Noël Garnier")))
        << info.toStdString();
    EXPECT_TRUE(Info(info, QStringLiteral("Title"), QStringLiteral("essai-rapport-F1")));

    action("Annuler1")->trigger();
    EXPECT_TRUE(session().document().parametres().produit.isEmpty());
    EXPECT_EQ(edit("EdtProduit")->text(), QString());
}

// Saved under another name, the report names the file that now holds the survey, and only it.
TEST_F(Impression, LeRapportNommeLeFichierEnregistre)
{
    const QString ancien = ouvreEssai({{1, 1}, {1, 2}});
    const QString nouveau = dossier.filePath(QStringLiteral("nouveau.rel"));
    dialogs.fichiers.push_back(nouveau);
    action("Enregistrersous1")->trigger();
    dialogs.pris();
    const PdfLu lu = imprimeRapport();
    ASSERT_GT(lu.pages, 0);
    for (const auto &m : lu.mots)
        EXPECT_FALSE(m.texte.contains(QStringLiteral("essai.rel"))) << m.texte.toStdString();
    EXPECT_NE(lu.mot(nouveau, 1), nullptr);
    EXPECT_NE(ancien, nouveau);
}

// Without a survey nothing that prints is offered, before the first and after "Fermer".
TEST_F(Impression, SansReleveRienAImprimer)
{
    const auto offerts = [this] {
        QStringList oui;
        for (const char *nom :
             {"Btnimprimer", "BtnImprimeTableau", "BtnImprimeTouslesProfils", "BtnAlignementPied"})
            if (bouton(nom)->isEnabled())
                oui << QString::fromLatin1(nom);
        for (const char *nom : {"RapportTir1", "ApercuVue1", "ApercuTableau1", "ApercuRapport1"})
            if (action(nom)->isEnabled() && menu("Apercu1")->menuAction()->isEnabled())
                oui << QString::fromLatin1(nom);
        return oui;
    };
    EXPECT_EQ(offerts(), QStringList());
    ouvreEssai();
    EXPECT_EQ(offerts().size(), 8);
    action("Fermer1")->trigger();
    EXPECT_EQ(offerts(), QStringList());
    bouton("Btnimprimer")->click();
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

TEST_F(Impression, AnnulationEtFrontAbsentNImprimentRienUnChampEnCoursEstValide)
{
    ouvreEssai();
    const QString pdf = dossier.filePath(QStringLiteral("jamais.pdf"));
    bouton("BtnImprimeTableau")->click(); // no PDF scripted: the dialog is cancelled
    EXPECT_EQ(dialogs.pris(), QStringList{QStringLiteral("print")});

    choisit(combo("CBoxFront"), QStringLiteral("7"));
    dialogs.pris();
    const QString aucun = QStringLiteral("message: Aucun profil du relevé ne porte le numéro de "
                                         "front 7 : rien n'est imprimé.");
    bouton("BtnImprimeTouslesProfils")->click();
    EXPECT_EQ(dialogs.pris(), QStringList{aucun});
    // The front shows no profile to print either, once the view's dialog is confirmed.
    dialogs.pdfs.push_back(pdf);
    bouton("Btnimprimer")->click();
    EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("print"), aucun}));
    EXPECT_FALSE(QFile::exists(pdf));

    // A text left in a field is committed before the page is read: refused, it gives way to
    // the value held, which the page prints.
    choisit(combo("CBoxFront"), QStringLiteral("1"));
    QLineEdit *surforation = edit("Edtsurforation");
    const QString tenu = surforation->text();
    surforation->setFocus();
    surforation->selectAll();
    QTest::keyClicks(surforation, QStringLiteral("abc"));
    dialogs.pdfs.push_back(pdf);
    bouton("Btnimprimer")->click();
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral("error: 'abc' n'est pas une valeur en virgule flottante "
                                          "correcte"),
                           QStringLiteral("print")}));
    EXPECT_EQ(surforation->text(), tenu);
    EXPECT_TRUE(QFile::exists(pdf));
}

} // namespace
} // namespace talvex
