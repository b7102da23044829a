#include "FenetreEssai.h"

#include "session/MessagesPrincipale.h"

#include <QFile>
#include <functional>
#include <map>

namespace talvex
{
namespace
{

using namespace MessagesPrincipale;

QString decrit(const TPoint &p)
{
    return QStringLiteral(" (%1 %2 %3)").arg(p.X).arg(p.Y).arg(p.Z);
}

// Every value of the survey the edits may touch, points included, as text.
QString decrit(const TReleve &r)
{
    QString s = r.Chantier + r.Emplacement + r.Orientation + r.Palier + QString::number(r.Date);
    for (int i = 1; i <= 3; ++i) {
        const TProfil &p = r.ProfilTrous[i];
        s += QStringLiteral("\n%1 %2 %3 %4 %5 %6")
                 .arg(p.Inclinaison)
                 .arg(p.Recul)
                 .arg(p.LongueurForee)
                 .arg(p.Espacement)
                 .arg(p.Hauteurmire)
                 .arg(decrit(p.TeteTrou));
        for (int k = 1; k <= 5; ++k)
            s += decrit(p.PointsFront[k]) + decrit(p.PointsTrou[k]);
    }
    return s;
}

// What the user sees and what is held: the model, every field, the memo and the drawing.
struct Etat {
    QString releve;
    std::map<QString, QString> champs;
    QStringList dessin;

    bool operator==(const Etat &) const = default;
};

// Prints what differs, control by control.
void PrintTo(const Etat &e, std::ostream *os)
{
    *os << e.releve.toStdString() << '\n';
    for (const auto &[nom, texte] : e.champs)
        *os << nom.toStdString() << ": " << texte.toStdString() << '\n';
    *os << e.dessin.size() << " drawing operations";
}

class AnnulerRetablir : public FenetreEssai
{
protected:
    Etat etat() const
    {
        // The drawing from its clear on: the pen and font carried over from the picture
        // before depend on what was drawn then, not on what is shown.
        QStringList dessin = paintBox()->image().lignes();
        while (!dessin.isEmpty() && !dessin.first().startsWith(QLatin1String("FillRect")))
            dessin.removeFirst();
        Etat e{decrit(*session().document().Releve()), {}, dessin};
        for (QLineEdit *edit : fenetre->findChildren<QLineEdit *>())
            if (!edit->objectName().isEmpty())
                e.champs[edit->objectName()] = edit->text();
        e.champs[QStringLiteral("MemoProfil")] =
            controle<QPlainTextEdit>("MemoProfil")->toPlainText();
        return e;
    }

    // Ctrl+Z or Ctrl+Y as typed in `cible`, which has the focus.
    static void touche(QWidget *cible, Qt::Key cle, Qt::KeyboardModifiers autres = {})
    {
        cible->setFocus();
        QTest::keyClick(cible, cle, Qt::ControlModifier | autres);
    }
};

struct Pas {
    const char *etape; // the step's name, as "Annuler" shows it
    const char *champ; // the field typed into, or the button clicked
    const char *texte;
};

// Each kind of step through the real window: undo gives back exactly what was there before,
// redo what the step made, the focus staying in the field where Enter was pressed.
TEST_F(AnnulerRetablir, ChaqueEtapeSAnnuleEtSeRetablit)
{
    TReleve r = ReleveEssai({{1, 1}, {1, 2}});
    r.ProfilTrous[1].PointsFront[2] = {19.5, 0, 5}; // a toe to align
    r.ProfilTrous[1].PointsFront[3] = {17, 0, 0};
    ouvre(ecrit(r));
    dialogs.pris();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    const Pas pas[] = {
        {"Recul", "EdtRecul", "4"},
        {"Inclinaison", "EdtInclinaison", "5"},
        {"Hauteur de mire", "EdtHauteurMire", "1,5"},
        {"Longueur forée", "EdtLongueurForation", "13"},
        {"Longueur forée", "EdtHfront", nullptr},
        {"Surforation", "Edtsurforation", "1"},
        {"Espacement", "EdtEspacement", "2"},
        {"Date", "EdtDate", "02/03/2021"},
        {"Chantier", "EdtChantier", "Carrière du Sud"},
        {"Palier", "EdtPalier", "P7"},
        {"Alignement du pied", "BtnAlignementPied", nullptr},
    };
    QAction *annuler = action("Annuler1");
    QAction *retablir = action("Retablir1");
    for (const Pas &p : pas) {
        SCOPED_TRACE(p.champ);
        const Etat avant = etat();
        // "H front" reads the drilled-length field.
        if (QString::fromLatin1(p.champ) == QLatin1String("EdtHfront"))
            edit("EdtLongueurForation")->setText(QStringLiteral("14"));
        QWidget *cible = controle(p.champ);
        if (auto *e = qobject_cast<QLineEdit *>(cible)) {
            e->setFocus();
            if (p.texte)
                e->setText(QString::fromUtf8(p.texte));
            QTest::keyClick(e, Qt::Key_Return);
        } else {
            bouton(p.champ)->click();
        }
        const Etat apres = etat();
        ASSERT_NE(apres.releve, avant.releve);
        EXPECT_EQ(annuler->iconText(), QStringLiteral("Annuler ") + QString::fromUtf8(p.etape));
        EXPECT_FALSE(session().document().ReleveEnregistre());

        touche(cible, Qt::Key_Z);
        EXPECT_EQ(etat(), avant);
        EXPECT_EQ(retablir->iconText(), QStringLiteral("Rétablir ") + QString::fromUtf8(p.etape));
        EXPECT_TRUE(session().document().ReleveEnregistre());

        touche(cible, Qt::Key_Y);
        Etat refait = etat();
        EXPECT_EQ(refait.releve, apres.releve);
        EXPECT_EQ(refait.dessin, apres.dessin);
        touche(cible, Qt::Key_Z, Qt::ShiftModifier);
        EXPECT_EQ(etat().releve, apres.releve);
        annuler->trigger();
        EXPECT_EQ(etat(), avant);
    }
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// Text typed and not committed is the field's own to undo; the survey's steps come after.
TEST_F(AnnulerRetablir, LaFrappeEnCoursSAnnuleDansLeChampDAbord)
{
    ouvreEssai();
    QLineEdit *recul = edit("EdtRecul");
    tape(recul, QStringLiteral("4"));
    recul->setFocus();
    QTest::keyClicks(recul, QStringLiteral("5"));
    ASSERT_EQ(recul->text(), "4,05");
    QTest::keyClick(recul, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(recul->text(), "4,0");
    EXPECT_DOUBLE_EQ(courant().Recul, 4);
    QTest::keyClick(recul, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(courant().Recul, 3);
    EXPECT_EQ(recul->text(), "3,0");
}

// The saved state is the stack's clean state: undoing back to it leaves nothing to save,
// and "Fermer" asks nothing there.
TEST_F(AnnulerRetablir, LEtatEnregistreSeRetrouveEnAnnulant)
{
    const QString chemin = ouvreEssai();
    tape(edit("EdtRecul"), QStringLiteral("4"));
    dialogs.reponses.push_back(true);
    action("Enregistrer1")->trigger();
    EXPECT_TRUE(session().document().ReleveEnregistre());
    tape(edit("EdtRecul"), QStringLiteral("5"));
    EXPECT_FALSE(session().document().ReleveEnregistre());
    action("Annuler1")->trigger();
    EXPECT_TRUE(session().document().ReleveEnregistre());
    action("Annuler1")->trigger(); // past the save
    EXPECT_FALSE(session().document().ReleveEnregistre());
    action("Retablir1")->trigger();
    EXPECT_TRUE(session().document().ReleveEnregistre());
    dialogs.pris();
    action("Fermer1")->trigger();
    EXPECT_TRUE(dialogs.pris().isEmpty());
    EXPECT_TRUE(session().document().MemoireLibre());
    EXPECT_FALSE(action("Annuler1")->isEnabled());
    EXPECT_EQ(action("Annuler1")->iconText(), "Annuler");

    // Reopened: the survey as read is the clean state, whichever edits follow.
    ouvre(chemin);
    dialogs.pris();
    tape(edit("EdtRecul"), QStringLiteral("6"));
    action("Annuler1")->trigger();
    ASSERT_TRUE(session().document().ReleveEnregistre());
    action("Annuler1")->trigger(); // nothing left: a no-op
    tape(edit("EdtPalier"), QStringLiteral("P9"));
    action("Annuler1")->trigger();
    EXPECT_TRUE(session().document().ReleveEnregistre());
    action("Retablir1")->trigger();
    EXPECT_FALSE(session().document().ReleveEnregistre());
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// Enter on a field left as shown is no edit, also where the value shown is rounded (the
// setback, the subdrilling of an inclined hole): nothing changes, nothing is to save. Typed
// back after an edit, the old text is an edit again.
TEST_F(AnnulerRetablir, EntreeSurUnChampInchangeNEstPasUneEtape)
{
    TReleve r = ReleveEssai({{1, 1}, {1, 2}});
    r.ProfilTrous[1].Inclinaison = 10;
    r.ProfilTrous[1].LongueurForee = 12.34;
    r.ProfilTrous[1].Recul = 3.04;
    ouvre(ecrit(r));
    dialogs.pris();
    const Etat avant = etat();
    for (const char *nom : {"EdtRecul", "EdtInclinaison", "EdtLongueurForation", "Edtsurforation",
                            "EdtEspacement", "EdtSection", "EdtHfront", "EdtHauteurMire", "EdtDate",
                            "EdtChantier", "EdtEmplacement", "EdtOrientation", "EdtPalier"}) {
        QTest::keyClick(edit(nom), Qt::Key_Return);
        EXPECT_EQ(session().document().pile().count(), 0) << nom;
    }
    EXPECT_TRUE(session().document().ReleveEnregistre());
    EXPECT_EQ(etat(), avant);

    for (const char *nom : {"EdtChantier", "EdtLongueurForation"}) {
        const QString texte = edit(nom)->text();
        tape(edit(nom), QStringLiteral("15"));
        tape(edit(nom), texte);
    }
    EXPECT_EQ(session().document().pile().count(), 4);
    EXPECT_EQ(session().document().Releve()->Chantier, "Carrière du Nord");
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 12.3);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// Choosing another front or profile is not a step: undo still names the last edit and
// shows the profile it changed.
TEST_F(AnnulerRetablir, LaNavigationNEstPasUneEtape)
{
    ouvreEssai({{1, 1}, {1, 2}, {2, 3}});
    tape(edit("EdtRecul"), QStringLiteral("4"));
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    choisit(combo("CBoxProfil"), QStringLiteral("3"));
    action("Vuededessus1")->trigger();
    action("Profildestrous1")->trigger();
    choisit(combo("CBoxFront"), QStringLiteral("1"));
    choisit(combo("CBoxProfil"), QStringLiteral("2"));
    EXPECT_EQ(session().document().pile().count(), 1);
    action("Annuler1")->trigger();
    EXPECT_EQ(session().presentation().IndexProfilCourant(), 1);
    EXPECT_EQ(combo("CBoxProfil")->currentText(), "1");
    EXPECT_EQ(edit("EdtRecul")->text(), "3,0");
    EXPECT_DOUBLE_EQ(courant().Recul, 3);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

} // namespace
} // namespace talvex
