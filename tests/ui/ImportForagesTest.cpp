#include "FenetreEssai.h"

#include "ui/TFControleBanquettes.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>

namespace talvex
{
namespace
{

// Hole 1 of front 1 as designed (vertical), and leaning 20° towards the face from 6 m down.
const QByteArray CommePrevu = "Front;Trou;Profondeur;Inclinaison;Azimut\n1;1;0;0;180\n";
const QByteArray Devie = "1;1;0;0;180\n1;1;6;20;180\n";
constexpr int ColonneFore = 8;

class ImportForages : public FenetreEssai
{
protected:
    QString fichier(const QByteArray &contenu, const QString &nom = QStringLiteral("trous.csv"))
    {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return chemin;
    }

    void importe(const QString &chemin)
    {
        dialogs.fichiers.push_back(chemin);
        action("ImporterForages1")->trigger();
    }

    // The picture shown from its clear on; the pen carried over belongs to the one before.
    QStringList dessin() const
    {
        QStringList lignes = paintBox()->image().lignes();
        while (!lignes.isEmpty() && !lignes.first().startsWith(QLatin1String("FillRect")))
            lignes.removeFirst();
        return lignes;
    }

    // What a drawing adds after `avant`, which it must start with.
    QStringList ajout(const QStringList &avant) const
    {
        const QStringList apres = dessin();
        EXPECT_EQ(apres.mid(0, avant.size()), avant);
        return apres.mid(avant.size());
    }

    // The hole line of the profile view: its details draw it last, in red.
    static QStringList ligneTrou(const QStringList &d)
    {
        const qsizetype k = d.lastIndexOf(QStringLiteral("PenColor 0000FF"));
        return d.mid(k + 2, 2);
    }

    QStringList fores()
    {
        action("Controledesbanquettes1")->trigger();
        auto *table = fenetre->findChild<QTableWidget *>(QStringLiteral("TableControle"));
        QStringList f;
        for (int rang = 0; rang < table->rowCount(); ++rang)
            f << table->item(rang, ColonneFore)->text();
        return f;
    }
};

TEST_F(ImportForages, UneEtapeAnnulableQuiRedessineEtControle)
{
    ouvreEssai();
    EXPECT_EQ(fores(), QStringList({"prévu", "prévu"}));
    const QStringList avant = dessin();
    importe(fichier(Devie));
    EXPECT_EQ(dialogs.pris(), QStringList{"open"});
    ASSERT_EQ(session().document().forages().trous.size(), 1u);
    EXPECT_EQ(action("Annuler1")->text(), QStringLiteral("&Annuler Importer forages"));
    EXPECT_EQ(fores(), QStringList({"mesuré", "prévu"}));

    // Head, the station at 6 m, the bottom at 12 m; the bottom nearer the face than designed.
    const QStringList trace = ajout(avant);
    ASSERT_EQ(trace.size(), 5);
    EXPECT_EQ(trace.mid(0, 2), QStringList({"PenColor FF00FF", "PenWidth 2"}));
    EXPECT_EQ(trace[2], ligneTrou(avant)[0]);
    const auto x = [](const QString &ligne) { return ligne.split(' ')[1].toInt(); };
    EXPECT_LT(x(trace[4]), x(ligneTrou(avant)[1]));
    const QStringList apres = dessin();

    action("Annuler1")->trigger();
    EXPECT_TRUE(session().document().forages().vide());
    EXPECT_EQ(dessin(), avant);
    EXPECT_EQ(fores(), QStringList({"prévu", "prévu"}));
    EXPECT_EQ(action("Retablir1")->text(), QStringLiteral("&Rétablir Importer forages"));
    action("Retablir1")->trigger();
    EXPECT_EQ(session().document().forages().trous.size(), 1u);
    EXPECT_EQ(dessin(), apres);

    // The survey file still holds the survey: closing asks nothing, and drops the tracks.
    EXPECT_TRUE(session().document().ReleveEnregistre());
    dialogs.pris();
    action("Fermer1")->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList());
    EXPECT_TRUE(session().document().forages().vide());
}

TEST_F(ImportForages, TraceCommePrevueSurLeTrouEtVueDeDessus)
{
    ouvreEssai();
    const QStringList profil = dessin();
    importe(fichier(CommePrevu));
    EXPECT_EQ(ajout(profil), QStringList({"PenColor FF00FF", "PenWidth 2"}) + ligneTrou(profil));

    // From above a vertical hole is its head; the other hole has no track.
    action("Annuler1")->trigger();
    action("Vuededessus1")->trigger();
    const QStringList dessus = dessin();
    action("Retablir1")->trigger();
    const QStringList trace = ajout(dessus);
    ASSERT_EQ(trace.size(), 4);
    EXPECT_EQ(trace.mid(0, 2), QStringList({"PenColor FF00FF", "PenWidth 1"}));
    EXPECT_EQ(trace[3], QString(trace[2]).replace(QLatin1String("MoveTo"), "LineTo"));
    EXPECT_TRUE(dessus.contains(trace[2])); // where the hole's own trace starts
}

TEST_F(ImportForages, FichierFautifOuAbandonneRienNeChange)
{
    ouvreEssai();
    importe(fichier(CommePrevu));
    dialogs.pris();
    const QStringList avant = dessin();
    importe(fichier("1;1;0;0;180\n1;1;3;2;180\n1;9;2;10;180\n", QStringLiteral("faux.csv")));
    importe(QString()); // the dialog cancelled
    EXPECT_EQ(dialogs.pris(),
              QStringList({"open",
                           "error: Fichier de forages, ligne 3 : le relevé n'a pas de trou 9 au "
                           "front 1",
                           "open"}));
    ASSERT_EQ(session().document().forages().trous.size(), 1u);
    EXPECT_EQ(session().document().forages().trous[0].stations.size(), 1u);
    EXPECT_EQ(session().document().pile().count(), 1);
    EXPECT_EQ(dessin(), avant);

    // Nothing to import tracks for.
    action("Fermer1")->trigger();
    EXPECT_FALSE(action("ImporterForages1")->isEnabled());
}

TEST_F(ImportForages, FichierVoisinChargeAvecLeReleve)
{
    const QString rel = ecrit(ReleveEssai({{1, 1}, {1, 2}}), QStringLiteral("chantier.rel"));
    const QString voisin = fichier(Devie, QStringLiteral("chantier.forages.csv"));
    ouvre(rel);
    EXPECT_EQ(dialogs.pris(),
              QStringList({"open", QStringLiteral("message: Forages chargés avec le relevé : "
                                                  "« %1 », 1 trou(s).")
                                       .arg(QDir::toNativeSeparators(voisin))}));
    EXPECT_EQ(session().document().forages().trous.size(), 1u);
    EXPECT_FALSE(action("Annuler1")->isEnabled()); // loaded, not an edit
    EXPECT_EQ(dessin().mid(dessin().size() - 5, 2), QStringList({"PenColor FF00FF", "PenWidth 2"}));
    EXPECT_EQ(fores(), QStringList({"mesuré", "prévu"}));

    action("Fermer1")->trigger();
    EXPECT_TRUE(session().document().forages().vide());
    EXPECT_EQ(fores(), QStringList());

    // A track file that cannot be used is told; the survey comes all the same.
    fichier("1;7;0;0;180\n", QStringLiteral("chantier.forages.csv"));
    dialogs.pris();
    ouvre(rel);
    EXPECT_EQ(dialogs.pris(),
              QStringList({"open", QStringLiteral("message: Les forages de « %1 » n'ont pas été "
                                                  "chargés. Fichier de forages, ligne 1 : le "
                                                  "relevé n'a pas de trou 7 au front 1")
                                       .arg(QDir::toNativeSeparators(voisin))}));
    EXPECT_TRUE(session().document().ReleveCharge());
    EXPECT_TRUE(session().document().forages().vide());
}

} // namespace
} // namespace talvex
