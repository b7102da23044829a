#include "FenetreEssai.h"
#include "PdfLu.h"

#include <QFile>
#include <QPlainTextEdit>
#include <cmath>

namespace talvex
{
namespace
{

using essai::LitPdf;
using essai::PdfLu;

class LongueurParDefaut : public FenetreEssai
{
protected:
    // A survey file whose three holes have no drilled length: each takes its default, the
    // depth of its last hole point, 10 m.
    QString ouvreSansLongueurs()
    {
        TReleve r = ReleveEssai({{1, 1}, {1, 2}, {1, 3}});
        for (int i = 1; i <= 3; ++i)
            r.ProfilTrous[i].LongueurForee = 0;
        const QString chemin = ecrit(r);
        ouvre(chemin);
        dialogs.pris();
        return chemin;
    }

    PdfLu imprime(const char *bouton)
    {
        const QString pdf = dossier.filePath(QStringLiteral("impression.pdf"));
        QFile::remove(pdf);
        dialogs.pdfs.push_back(pdf);
        this->bouton(bouton)->click();
        return LitPdf(pdf);
    }

    // The words of the page that lie at `x` cm of the printable area (5 mm inside the sheet).
    static QStringList colonne(const PdfLu &pdf, double x)
    {
        QStringList mots;
        for (const auto &m : pdf.mots)
            if (std::abs(m.x - x - 0.5) < 0.05)
                mots << m.texte;
        return mots;
    }

    static qsizetype marques(const PdfLu &pdf)
    {
        qsizetype n = 0;
        for (const auto &m : pdf.mots)
            n += m.texte == QStringLiteral("(défaut)");
        return n;
    }
};

// Right after opening, before any profile but the first was shown, the table, the
// four-profile pages and the top-view list give every hole its default length, marked;
// browsing every profile and saving then writes the file back byte for byte.
TEST_F(LongueurParDefaut, PartoutDesLOuvertureEtRienDEcritEnParcourant)
{
    const QString chemin = ouvreSansLongueurs();
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    fichier.close();

    const PdfLu tableau = imprime("BtnImprimeTableau");
    EXPECT_EQ(colonne(tableau, 11.6),
              QStringList({QStringLiteral("Longueur"), QStringLiteral("10,0"),
                           QStringLiteral("10,0"), QStringLiteral("10,0")}));
    EXPECT_EQ(marques(tableau), 3);
    const PdfLu profils = imprime("BtnImprimeTouslesProfils");
    EXPECT_EQ(marques(profils), 3);

    action("Vuededessus1")->trigger();
    EXPECT_EQ(controle<QPlainTextEdit>("MemoProfil")->toPlainText().split(QLatin1Char('\n')),
              QStringList({QStringLiteral("Trou     Sect.      Dist"),
                           QStringLiteral("1          60,0*      4,0"),
                           QStringLiteral("2          60,0*      4,0"),
                           QStringLiteral("3          60,0*"), QString(),
                           QStringLiteral("Longueur totale : 8,0"),
                           QStringLiteral("* longueur forée par défaut")}));

    for (const char *trou : {"1", "2", "3"}) {
        session().ChoisitProfil(1, QString::fromLatin1(trou).toInt(), dialogs);
        EXPECT_EQ(edit("EdtLongueurForation")->text(), QStringLiteral("10,0"));
        EXPECT_EQ(edit("EdtSection")->text(), QStringLiteral("60,0"));
        EXPECT_EQ(courant().LongueurForee, 0);
    }
    EXPECT_TRUE(session().document().ReleveEnregistre());
    dialogs.reponses.push_back(true);
    action("Enregistrer1")->trigger();
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), octets);
    EXPECT_TRUE(dialogs.pris().filter(QStringLiteral("error")).isEmpty());
}

// A length typed is kept; undone, the hole goes back to none and shows its default again.
// Enter on the default as shown is no edit.
TEST_F(LongueurParDefaut, SaisieAnnuleeRevientAuDefaut)
{
    ouvreSansLongueurs();
    QTest::keyClick(edit("EdtLongueurForation"), Qt::Key_Return);
    EXPECT_EQ(session().document().pile().count(), 0);

    tape(edit("EdtLongueurForation"), QStringLiteral("12"));
    EXPECT_EQ(courant().LongueurForee, 12);
    EXPECT_EQ(edit("EdtSection")->text(), QStringLiteral("72,0"));
    action("Annuler1")->trigger();
    EXPECT_EQ(courant().LongueurForee, 0);
    EXPECT_EQ(edit("EdtLongueurForation")->text(), QStringLiteral("10,0"));
    EXPECT_EQ(edit("EdtSection")->text(), QStringLiteral("60,0"));
    EXPECT_TRUE(session().document().ReleveEnregistre());

    // 0 typed is no length: the field shows the default the measures take.
    tape(edit("EdtLongueurForation"), QStringLiteral("12"));
    tape(edit("EdtLongueurForation"), QStringLiteral("0"));
    EXPECT_EQ(courant().LongueurForee, 0);
    EXPECT_EQ(edit("EdtLongueurForation")->text(), QStringLiteral("10,0"));
    EXPECT_EQ(edit("Edtsurforation")->text(), QStringLiteral("0,0"));
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

} // namespace
} // namespace talvex
