#include "LancementCli.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

// The parameters file beside the survey is read by the commands, each option overrides it,
// --sans-parametres ignores it, and "parametres" tells where every value comes from.
TEST(TalvexCli, ParametresDuFichierEtOptions)
{
    QTemporaryDir dossier;
    const QString releve = dossier.filePath(QStringLiteral("chantier.rel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVEX_TEST_DATA "/controle-banquettes.rel"), releve));
    QFile tir(dossier.filePath(QStringLiteral("chantier.tir")));
    ASSERT_TRUE(tir.open(QIODevice::WriteOnly));
    tir.write(R"({"format": "talvex-tir", "version": 1,
                  "parametres": {"seuil_banquette": 3, "diametre": 89, "bourrage": 0.1}})");
    tir.close();

    // Front 2's hole stands 2.5 m from the face: weak against the file's threshold of 3 m.
    const QString etat = QStringLiteral("Banquette faible");
    EXPECT_TRUE(
        QString::fromUtf8(lancer({QStringLiteral("check"), releve}).standard).contains(etat));
    EXPECT_FALSE(QString::fromUtf8(lancer({QStringLiteral("check"), releve,
                                           QStringLiteral("--seuil"), QStringLiteral("2,5")})
                                       .standard)
                     .contains(etat));
    EXPECT_FALSE(
        QString::fromUtf8(
            lancer({QStringLiteral("check"), releve, QStringLiteral("--sans-parametres")}).standard)
            .contains(etat));

    const Sortie json = lancer({QStringLiteral("parametres"), releve, QStringLiteral("--json"),
                                QStringLiteral("--densite"), QStringLiteral("1.25")});
    EXPECT_EQ(json.code, 0) << json.erreur.toStdString();
    const auto sansBlancs = [](QString t) {
        return t.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    const QString texte = sansBlancs(QString::fromUtf8(json.standard));
    for (const char *attendu : {R"("seuil_banquette": {"valeur": 3, "origine": "fichier"})",
                                R"("densite_explosif": {"valeur": 1.25, "origine": "option"})",
                                R"("constante_k": {"valeur": 27, "origine": "defaut"})",
                                R"("loi_k": {"valeur": null, "origine": "non_defini"})"})
        EXPECT_TRUE(texte.contains(sansBlancs(QString::fromUtf8(attendu)))) << attendu << "\n"
                                                                            << texte.toStdString();

    // A faulty file stops the command with its reason; nothing is computed from it.
    ASSERT_TRUE(tir.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tir.write(R"({"format": "talvex-tir", "version": 1, "parametres": {"diametre": "89"}})");
    tir.close();
    const Sortie faute = lancer({QStringLiteral("check"), releve});
    EXPECT_EQ(faute.code, 1);
    EXPECT_EQ(QString::fromUtf8(faute.erreur),
              QStringLiteral("talvex-cli : Fichier de paramètres de tir : « diametre » : « 89 » "
                             "n'est pas un nombre\n"));
}
