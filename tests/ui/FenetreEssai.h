#pragma once

#include "ScriptedDialogs.h"

#include "files/SauvegardeReleve.h"
#include "format/FormatSettings.h"
#include "geometry/GeometrieTrou.h"
#include "model/Releve.h"
#include "ui/PaintBoxRetenue.h"
#include "ui/TFPrincipale.h"
#include "ui/TFtransfertKorvane.h"
#include "views/CarteBanquettes.h" // the map's holes, which the tests click

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace talvex
{

// A vertical hole facing X (horizontal angle 0): head 5 m beyond the crest at 10 m,
// three face points down to the toe at 0 m, so the face height is 10 m.
inline TProfil ProfilVertical(int front, int trou, double y = 0)
{
    TProfil p;
    p.NumeroFront = front;
    p.NumeroTrou = trou;
    p.Recul = 3;
    p.Espacement = 4;
    p.LongueurForee = 12;
    p.TeteTrou = {25, y, 10};
    p.PointsFront[1] = {20, y, 10};
    p.PointsFront[2] = {19, y, 5};
    p.PointsFront[3] = {18, y, 0};
    return p;
}

// Profiles (front, hole) in this order, each on its own line of Y.
inline TReleve ReleveEssai(std::initializer_list<std::pair<int, int>> profils)
{
    TReleve r;
    r.Chantier = QStringLiteral("Carrière du Nord");
    r.Palier = QStringLiteral("P2");
    r.Emplacement = QStringLiteral("Est");
    r.Orientation = QStringLiteral("N40");
    r.Date = 45000;
    int i = 1;
    for (auto [front, trou] : profils) {
        r.ProfilTrous[i] = ProfilVertical(front, trou, 4.0 * (i - 1));
        ++i;
    }
    return r;
}

// The main window under test, its scripted dialogs and a folder for its files.
class FenetreEssai : public ::testing::Test
{
protected:
    FenetreEssai() : f(FormatSettings::francais())
    {
        // The recent files of each test in a folder of its own, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
        fenetre = std::make_unique<TFPrincipale>(f, &dialogs);
        fenetre->show();
    }

    QString ecrit(const TReleve &r, const QString &nom = QStringLiteral("essai.rel"))
    {
        // The file keeps as many face points as the survey has hole points.
        TReleve calcule = r;
        CalculPointsTrouReleveTraite(calcule);
        const QString chemin = dossier.filePath(nom);
        SauvegardeReleve(calcule, chemin, f);
        return chemin;
    }

    // A control of the window by its name.
    template <typename W = QWidget> W *controle(const char *nom) const
    {
        auto *w = fenetre->findChild<W *>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    QLineEdit *edit(const char *nom) const { return controle<QLineEdit>(nom); }
    QComboBox *combo(const char *nom) const { return controle<QComboBox>(nom); }
    QPushButton *bouton(const char *nom) const { return controle<QPushButton>(nom); }
    QMenu *menu(const char *nom) const { return controle<QMenu>(nom); }
    QAction *action(const char *nom) const
    {
        auto *a = fenetre->findChild<QAction *>(QString::fromLatin1(nom));
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }
    PaintBoxRetenue *paintBox() const { return controle<PaintBoxRetenue>("PaintBoxDonnees"); }
    TFtransfertKorvane *transfert() const { return &fenetre->fenetreTransfert(); }
    SessionReleve &session() const { return fenetre->session(); }

    // "Ouvrir relevé" confirmed with `chemin`.
    void ouvre(const QString &chemin)
    {
        dialogs.fichiers.push_back(chemin);
        action("Chargerrelev1")->trigger();
    }

    QString ouvreEssai(std::initializer_list<std::pair<int, int>> profils = {{1, 1}, {1, 2}})
    {
        const QString chemin = ecrit(ReleveEssai(profils));
        ouvre(chemin);
        dialogs.pris();
        return chemin;
    }

    static void tape(QLineEdit *edit, const QString &texte)
    {
        edit->setText(texte);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The user typing `texte` over a selector's text.
    static void choisit(QComboBox *combo, const QString &texte)
    {
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), texte);
    }

    const TProfil &courant() const { return *session().presentation().profilCourant(); }

    FormatSettings f;
    QTemporaryDir reglages;
    QTemporaryDir dossier;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFPrincipale> fenetre;
};

} // namespace talvex
