// The main window's menus: every item is made and bound here, in its order on the bar.
#include "ui/TFPrincipale.h"

#include "VersionTalvex.h"
#include "affichage/TableVues.h"
#include "ui/DialogueExportForation.h"
#include "ui/DialogueGeoreference.h"
#include "ui/ImpressionsPrincipale.h"
#include "ui/PanneauPrincipal.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace talvex
{

namespace
{

// Makes an action, names it and appends it to `menu`, which also owns it. `menu` is a QWidget so
// that both the bar and a drop-down menu fit; the order of calls is therefore the order on screen.
// Without `raccourci` the empty sequence sets no shortcut.
QAction *commande(QWidget *menu, const char *nom, const QString &texte, QKeySequence raccourci = {})
{
    auto *action = new QAction(texte, menu);
    action->setObjectName(QString::fromLatin1(nom));
    action->setShortcut(raccourci);
    menu->addAction(action);
    return action;
}

// Makes a menu without showing it anywhere: the parent gives it an owner only, and the caller
// still has to pass it to addMenu().
QMenu *sousMenu(QWidget *parent, const char *nom, const QString &titre)
{
    auto *menu = new QMenu(titre, parent);
    menu->setObjectName(QString::fromLatin1(nom));
    return menu;
}

} // namespace

void TFPrincipale::creeMenu()
{
    QMenuBar *barre = menuBar();
    creeMenuFichier();
    creeMenuEdition();
    TransfertKorvane1 = commande(barre, "TransfertKorvane1", QStringLiteral("&Transfert Korvane"));
    for (const DescriptionVue &vue : TableVues())
        ActionsVues[static_cast<std::size_t>(vue.vue)] = commande(barre, vue.action, vue.texteMenu);
    Controledesbanquettes1 =
        commande(barre, "Controledesbanquettes1", QStringLiteral("&Contrôle des banquettes"));
    // Beside the check, whose burdens the plan charges against.
    Plandechargement1 = commande(barre, "Plandechargement1", QStringLiteral("P&lan de chargement"));
    // After the check: the same burdens, turned into where to drill.
    Conceptiondufront1 =
        commande(barre, "Conceptiondufront1", QStringLiteral("C&onception du front"));
    // After the plan and the design: the same holes, fired.
    Sequencedetir1 = commande(barre, "Sequencedetir1", QStringLiteral("Sé&quence de tir"));

    // The exchange-file commands are bound but their menu is never shown.
    ExportationFichierVantrel1 =
        sousMenu(barre, "ExportationFichierVantrel1",
                 QStringLiteral("Exportation/Importation Fichier Vantrel"));
    barre->addMenu(ExportationFichierVantrel1)->setVisible(false);
    EnregistrersousformatVantrel1 =
        commande(ExportationFichierVantrel1, "EnregistrersousformatVantrel1",
                 QStringLiteral("Enregistrer sous format Vantrel"));
    ChargerFichierVantrel1 = commande(ExportationFichierVantrel1, "ChargerFichierVantrel1",
                                      QStringLiteral("Charger Fichier Vantrel"));
    creeMenuAide();
}

void TFPrincipale::creeMenuFichier()
{
    Fichier1 = sousMenu(this, "Fichier1", QStringLiteral("&Fichier"));
    menuBar()->addMenu(Fichier1);
    Chargerrelev1 = commande(Fichier1, "Chargerrelev1", QStringLiteral("&Ouvrir relevé"),
                             QKeySequence(QStringLiteral("Ctrl+O")));
    Recents1 = sousMenu(Fichier1, "Recents1", QStringLiteral("Fichiers &récents"));
    Fichier1->addMenu(Recents1);
    Enregistrer1 = commande(Fichier1, "Enregistrer1", QStringLiteral("&Enregistrer"),
                            QKeySequence(QStringLiteral("Ctrl+S")));
    Enregistrersous1 = commande(Fichier1, "Enregistrersous1", QStringLiteral("Enregistrer &sous"),
                                QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // With the survey's files: the tracks belong to the survey held.
    ImporterForages1 = commande(Fichier1, "ImporterForages1", QStringLiteral("&Importer forages…"));
    // The face as a scanner or a drone saw it, in place of the profiles' band.
    AssocierScan1 =
        commande(Fichier1, "AssocierScan1", QStringLiteral("Associer un scan de la fa&ce…"));
    RetirerScan1 = commande(Fichier1, "RetirerScan1", QStringLiteral("Retirer &le scan"));
    RetirerScan1->setEnabled(false);
    // The plan leaves for the drill rigs and the drawings in the site's coordinates.
    Georeference1 = commande(Fichier1, "Georeference1", QStringLiteral("&Géoréférence…"));
    ExporterForation1 =
        commande(Fichier1, "ExporterForation1", QStringLiteral("E&xporter le plan de foration…"));
    Fichier1->addSeparator();
    // The view shown, as its "Imprimer" button prints it.
    Imprimer1 = commande(Fichier1, "Imprimer1", QStringLiteral("Im&primer…"),
                         QKeySequence(QStringLiteral("Ctrl+P")));
    // One entry for each print command, named as its button.
    Apercu1 = sousMenu(Fichier1, "Apercu1", QStringLiteral("&Aperçu avant impression"));
    Fichier1->addMenu(Apercu1);
    ApercuVue1 = commande(Apercu1, "ApercuVue1", QStringLiteral("&Imprimer…"));
    ApercuTableau1 = commande(Apercu1, "ApercuTableau1", QStringLiteral("&Tableau…"));
    ApercuProfils1 = commande(Apercu1, "ApercuProfils1", QStringLiteral("Impression &Profils…"));
    ApercuRapport1 = commande(Apercu1, "ApercuRapport1", QStringLiteral("&Rapport de tir…"));
    // The front's whole record in one job, beside the previews of its pages.
    RapportTir1 = commande(Fichier1, "RapportTir1", QStringLiteral("Rapport de &tir…"));
    Fichier1->addSeparator();
    Fermer1 = commande(Fichier1, "Fermer1", QStringLiteral("&Fermer"),
                       QKeySequence(QStringLiteral("Ctrl+W")));
    Quitter1 = commande(Fichier1, "Quitter1", QStringLiteral("&Quitter"),
                        QKeySequence(QStringLiteral("Ctrl+Q")));
    montreRecents();
}

// Undo and redo of the survey's changes; their texts name the step.
void TFPrincipale::creeMenuEdition()
{
    Edition1 = sousMenu(this, "Edition1", QStringLiteral("&Édition"));
    menuBar()->addMenu(Edition1);
    // Qt answers a mnemonic's exact letter, Alt+É, which the E key does not type.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_E), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(Edition1->menuAction()); });
    Annuler1 = commande(Edition1, "Annuler1", QStringLiteral("&Annuler"),
                        QKeySequence(QStringLiteral("Ctrl+Z")));
    Retablir1 = commande(Edition1, "Retablir1", QStringLiteral("&Rétablir"));
    // commande() takes a single sequence, so the two redo shortcuts are set afterwards.
    Retablir1->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    // Both start disabled, so their shortcuts do nothing until the actions are enabled.
    Annuler1->setEnabled(false);
    Retablir1->setEnabled(false);
}

void TFPrincipale::creeMenuAide()
{
    Aide1 = sousMenu(this, "Aide1", QStringLiteral("&Aide"));
    menuBar()->addMenu(Aide1);
    GuideUtilisateur1 =
        commande(Aide1, "GuideUtilisateur1", QStringLiteral("&Guide de l'utilisateur"),
                 QKeySequence(Qt::Key_F1));
    APropos1 = commande(Aide1, "APropos1", QStringLiteral("À &propos de Talvex"));
}

void TFPrincipale::relieMenus()
{
    SessionReleve &s = *session_;
    Dialogs &d = *dialogs_;
    const std::pair<QAction *, std::function<void()>> commandes[] = {
        {Chargerrelev1, [&s, &d, this] { s.OuvrirReleve(d, panneau_->hauteurMire()); }},
        {Enregistrer1, [&s, &d] { s.Enregistrer(d); }},
        {Enregistrersous1, [&s, &d] { s.EnregistrerSous(d); }},
        {ImporterForages1, [&s, &d] { s.ImporterForages(d); }},
        {AssocierScan1, [&s, &d] { s.AssocierScan(d); }},
        {RetirerScan1, [&s, &d] { s.RetirerScan(d); }},
        {Georeference1, [&s, &d, this] { OuvreDialogueGeoreference(this, s, d); }},
        {ExporterForation1,
         [&s, &d, this] {
             ExporterPlanForation(this, s, d, [this](const QString &texte) { annonce(texte); });
         }},
        {Imprimer1, [this] { impressions_->imprime(Impression::Vue); }},
        {ApercuVue1, [this] { impressions_->apercu(Impression::Vue); }},
        {ApercuTableau1, [this] { impressions_->apercu(Impression::Tableau); }},
        {ApercuProfils1, [this] { impressions_->apercu(Impression::Profils); }},
        {ApercuRapport1, [this] { impressions_->apercu(Impression::Rapport); }},
        {RapportTir1, [this] { impressions_->imprime(Impression::Rapport); }},
        {Fermer1, [&s, &d] { s.Fermer(d); }},
        {Quitter1, [this] { Quitter1Click(); }},
        {Annuler1, [&s, &d] { s.Annuler(d); }},
        {Retablir1, [&s, &d] { s.Retablir(d); }},
        {TransfertKorvane1, [this] { TransfertKorvane1Click(); }},
        {Controledesbanquettes1, [this] { Controledesbanquettes1Click(); }},
        {Plandechargement1, [this] { Plandechargement1Click(); }},
        {Conceptiondufront1, [this] { Conceptiondufront1Click(); }},
        {Sequencedetir1, [this] { Sequencedetir1Click(); }},
        {ChargerFichierVantrel1, [&s, &d] { s.ChargerFichierVantrel(d); }},
        {EnregistrersousformatVantrel1, [&s, &d] { s.EnregistrerSousFormatVantrel(d); }},
        {GuideUtilisateur1, [this] { GuideUtilisateur1Click(); }},
        {APropos1, [this] { APropos1Click(); }},
    };
    // A value being typed is committed first, as leaving its field would (a menu or a
    // shortcut leaves the focus where it is). Undo and redo act on the field's own history.
    const auto relie = [this](QAction *action, const std::function<void()> &commande) {
        connect(action, &QAction::triggered, this, [this, action, commande] {
            if (action != Annuler1 && action != Retablir1)
                panneau_->valideChampEnCours();
            commande();
        });
    };
    for (const auto &[action, commande] : commandes)
        relie(action, commande);
    for (const DescriptionVue &vue : TableVues())
        relie(ActionsVues[static_cast<std::size_t>(vue.vue)], commandeVue(vue.vue));
    connect(&s.document(), &DocumentTir::fichierReleveUtilise, this, [this](const QString &chemin) {
        recents_.ajoute(chemin);
        montreRecents();
    });
}

// "&1 /chemin/du/relevé.rel" ...: the number is the entry's key.
void TFPrincipale::montreRecents()
{
    // The entries belong to the menu, so clear() deletes them with their connections; the whole
    // submenu is rebuilt each time.
    Recents1->clear();
    const QStringList chemins = recents_.liste();
    for (qsizetype i = 0; i < chemins.size(); ++i) {
        const QString &chemin = chemins[i];
        QString texte = QDir::toNativeSeparators(chemin);
        // A single & would mark a shortcut letter and vanish from the text: "R&D.rel" becomes
        // "R&&D.rel" and shows as "R&D.rel". Only the text changes, the captured path does not.
        texte.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The path goes in last, so a "%1" within it is not taken for a placeholder. At i = 0 the
        // text starts with "&1 ", which makes 1 the key.
        QAction *entree = Recents1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(texte));
        // `chemin` is captured by copy, since the list it refers to dies with this method.
        connect(entree, &QAction::triggered, this, [this, chemin] { ouvreRecent(chemin); });
    }
    // An empty list greys out the submenu instead of letting it open on nothing.
    Recents1->setEnabled(!chemins.isEmpty());
}

void TFPrincipale::ouvreRecent(const QString &chemin)
{
    if (!QFileInfo::exists(chemin)) {
        // retire() compares paths as stored; this one came from liste() unchanged, so it matches.
        recents_.retire(chemin);
        // Rebuilt before the message, so the dead entry is already gone while the message shows.
        montreRecents();
        dialogs_->message(
            QStringLiteral("Le fichier « %1 » n'existe plus : il est retiré des fichiers récents.")
                .arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    OuvrirReleve(chemin);
}

void TFPrincipale::APropos1Click()
{
    // TALVEX_VERSION is fixed when the program is built, while qVersion() tells the Qt library
    // loaded at run time. Both texts go in through one arg() call, so neither is searched for
    // placeholders.
    dialogs_->about(QStringLiteral("Talvex, version %1\n"
                                   "Préparation des tirs de mines en carrière.\n"
                                   "Licence : logiciel propriétaire, tous droits réservés.\n"
                                   "Qt %2")
                        .arg(QStringLiteral(TALVEX_VERSION), QString::fromLatin1(qVersion())));
}

// A view of the drawing is shown by the session; the one with a window of its own (the 3-D
// view) opens it.
std::function<void()> TFPrincipale::commandeVue(Vue vue)
{
    if (DescriptionDe(vue).fenetrePropre)
        return [this] { Vue3D1Click(); };
    return [this, vue] { session_->montreVue(vue, *dialogs_, panneau_->hauteurMire()); };
}

} // namespace talvex
