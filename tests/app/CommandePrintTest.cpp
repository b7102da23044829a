#include "LancementCli.h"

#include <QTemporaryDir>

namespace
{

const QString deuxFronts = QStringLiteral(TALVEX_TEST_DATA "/deux-fronts.rel");

QStringList imprime(const QStringList &options)
{
    return QStringList{QStringLiteral("print"), deuxFronts, QStringLiteral("--locale"),
                       QStringLiteral("fr_FR")} +
           options;
}

} // namespace

TEST(TalvexCli, PrintOperationsAuxPointsParPouce)
{
    // 300 dpi: the frame's corner at 1 cm is pixel 118, the width 0.025 cm rounds to 3.
    const Sortie s =
        lancer(imprime({QStringLiteral("--page"), QStringLiteral("tableau"),
                        QStringLiteral("--front"), QStringLiteral("2"), QStringLiteral("--ops"),
                        QStringLiteral("--dpi"), QStringLiteral("300")}));
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QStringList lignes = QString::fromUtf8(s.standard).split(QLatin1Char('\n'));
    EXPECT_EQ(lignes.mid(0, 2), QStringList({"PenColor 000000", "PenWidth 3"}));
    EXPECT_TRUE(lignes.contains(QStringLiteral("MoveTo 118 118")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("TextOut 177 142 \"Front : 2\"")));
    EXPECT_FALSE(lignes.contains(QStringLiteral("NewPage")));
}

TEST(TalvexCli, PrintPdfEtRefus)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("profils.pdf"));
    const Sortie s = lancer(imprime(
        {QStringLiteral("--page"), QStringLiteral("profils"), QStringLiteral("--pdf"), pdf}));
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    EXPECT_TRUE(octets(pdf).startsWith("%PDF"));

    const Sortie absent =
        lancer(imprime({QStringLiteral("--page"), QStringLiteral("tableau"),
                        QStringLiteral("--front"), QStringLiteral("7"), QStringLiteral("--ops")}));
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(QString::fromUtf8(absent.erreur),
              QStringLiteral("talvex-cli : Aucun profil du relevé ne porte le numéro de front 7 : "
                             "rien n'est imprimé.\n"));
    EXPECT_EQ(lancer(imprime({QStringLiteral("--page"), QStringLiteral("profil"),
                              QStringLiteral("--ops")}))
                  .code,
              1); // --profil N is required
}
