// Whole drawings and lists of a real survey against committed reference files.
//
// After an intended change of a drawing or a list, regenerate the references with
//     TALVEX_REGENERER_REFERENCES=1 build/tests/views/test_views --gtest_filter='References*'
// then review `git diff tests/data/views` before committing them.

#include "canvas/RecordingCanvas.h"
#include "files/LectureFichierDonneesTraitees.h"
#include "format/FormatSettings.h"
#include "geometry/GeometrieTrou.h"
#include "views/DetailsProfil.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace talvex;

namespace
{

const QString dossier = QStringLiteral(TALVEX_TEST_DATA "/views/");
const FormatSettings fr = FormatSettings::francais();

std::unique_ptr<TReleve> Releve()
{
    auto releve = std::make_unique<TReleve>();
    LectureFichierDonneesTraitees(dossier + QStringLiteral("releve.rel"), *releve, fr);
    CalculPointsTrouReleveTraite(*releve);
    return releve;
}

QString Texte(const QStringList &lignes)
{
    return lignes.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void CompareAuFichier(const QString &obtenu, const QString &nom)
{
    QFile fichier(dossier + nom);
    if (qEnvironmentVariableIsSet("TALVEX_REGENERER_REFERENCES")) {
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(obtenu.toUtf8());
        return;
    }
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom.toStdString();
    const QStringList attendu = QString::fromUtf8(fichier.readAll()).split(QLatin1Char('\n'));
    const QStringList lignes = obtenu.split(QLatin1Char('\n'));
    ASSERT_EQ(lignes.size(), attendu.size()) << nom.toStdString();
    for (qsizetype i = 0; i < lignes.size(); ++i)
        ASSERT_EQ(lignes[i], attendu[i]) << nom.toStdString() << ", ligne " << i + 1;
}

} // namespace

// Profile 3 as the window shows it once chosen: the view, then the details over it.
// Its drilled length is 0 in the file: both draw it with its default, marked.
TEST(ReferencesVues, ProfilEtDetails)
{
    const auto releve = Releve();
    const TProfil &profil = releve->ProfilTrous[3];
    RecordingCanvas canvas(772, 718);
    afficheprofil(canvas, profil, 3.5, fr);
    dessinetrou(canvas, profil, clRed, fr);
    const DonneesProfil donnees = DonneesAffichees(profil, fr);
    CompareAuFichier(canvas.texte(), QStringLiteral("profil-3.ops"));
    QStringList details;
    for (const auto &[champ, texte] : donnees.champs())
        details << CleChamp(champ) + QStringLiteral(": ") + texte;
    CompareAuFichier(Texte(details + donnees.LignesDetails), QStringLiteral("details-3.txt"));
}

TEST(ReferencesVues, VueDeDessus)
{
    const auto releve = Releve();
    RecordingCanvas canvas(772, 718);
    DessineVuededessus(canvas, *releve, 2);
    CompareAuFichier(canvas.texte(), QStringLiteral("dessus-2.ops"));
    CompareAuFichier(Texte(AfficheDonneesVuedeDessus(*releve, 1, fr) +
                           AfficheDonneesVuedeDessus(*releve, 2, fr)),
                     QStringLiteral("dessus-1-2.txt"));
}
