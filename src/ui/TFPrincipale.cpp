#include "ui/TFPrincipale.h"

#include "ui/PaintBoxRetenue.h"
#include "ui/PolicePrincipale.h"
#include "ui/QtDialogs.h"
#include "ui/TFtransfertKorvane.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvex
{

namespace
{

template <typename W> W *place(W *controle, const char *nom, int x, int y, int largeur, int hauteur)
{
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(x, y, largeur, hauteur);
    return controle;
}

// Labels size themselves to their text, as they did in the designer; the designed
// size is the least they take.
QLabel *etiquette(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur)
{
    auto *label = place(new QLabel(texte, parent), nom, x, y, largeur, 13);
    label->resize(std::max(largeur, label->sizeHint().width()), 13);
    return label;
}

QLineEdit *champ(QWidget *parent, const char *nom, int x, int y, int largeur,
                 const QString &texte = {})
{
    return place(new QLineEdit(texte, parent), nom, x, y, largeur, 21);
}

QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, int x, int y,
                    int largeur)
{
    return place(new QPushButton(texte, parent), nom, x, y, largeur, 25);
}

QComboBox *selecteur(QWidget *parent, const char *nom, int x, int y, int largeur)
{
    auto *combo = place(new QComboBox(parent), nom, x, y, largeur, 21);
    combo->setEditable(true);
    // The lists are the program's: what the user types selects, it never adds an entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QFrame *panneau(QWidget *parent, const char *nom)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(nom));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    return frame;
}

QAction *commande(QWidget *menu, const char *nom, const QString &texte, QKeySequence raccourci = {})
{
    auto *action = new QAction(texte, menu);
    action->setObjectName(QString::fromLatin1(nom));
    action->setShortcut(raccourci);
    menu->addAction(action);
    return action;
}

} // namespace

TFPrincipale::TFPrincipale(const FormatSettings &format, Dialogs *dialogs, QWidget *parent)
    : QMainWindow(parent), format_(format)
{
    if (!dialogs) {
        dialogsPropres_ = std::make_unique<QtDialogs>(this);
        dialogs = dialogsPropres_.get();
    }
    dialogs_ = dialogs;

    setObjectName(QStringLiteral("FPrincipale"));
    setWindowTitle(QStringLiteral("Talvex 4.6"));
    setFont(PolicePrincipale());
    creeMenu();
    creePanneaux();
    creeControlesGauche();
    creeControlesHaut();
    ordreTabulation();
    relieEvenements();
    move(10, 10);
    resize(1024, 800 + menuBar()->sizeHint().height());

    FtransfertKorvane = new TFtransfertKorvane(format_, ProcedureTransfert::SilenceKorvane, this);
    FtransfertKorvane->setAvertissement([this](const QString &texte) { dialogs_->error(texte); });
}

TFPrincipale::~TFPrincipale() = default;

void TFPrincipale::creeMenu()
{
    QMenuBar *barre = menuBar();
    Fichier1 = barre->addMenu(QStringLiteral("Fichier"));
    Fichier1->setObjectName(QStringLiteral("Fichier1"));
    Chargerrelev1 = commande(Fichier1, "Chargerrelev1", QStringLiteral("Ouvrir relevé"),
                             QKeySequence(QStringLiteral("Ctrl+O")));
    Enregistrer1 = commande(Fichier1, "Enregistrer1", QStringLiteral("Enregistrer"),
                            QKeySequence(QStringLiteral("Ctrl+S")));
    Enregistrersous1 = commande(Fichier1, "Enregistrersous1", QStringLiteral("Enregistrer sous"),
                                QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    Fermer1 = commande(Fichier1, "Fermer1", QStringLiteral("Fermer"),
                       QKeySequence(QStringLiteral("Ctrl+W")));
    Quitter1 = commande(Fichier1, "Quitter1", QStringLiteral("Quitter"),
                        QKeySequence(QStringLiteral("Ctrl+Q")));
    TransfertKorvane1 = commande(barre, "TransfertKorvane1", QStringLiteral("Transfert Korvane"));
    Profildestrous1 = commande(barre, "Profildestrous1", QStringLiteral("Profil des trous"));
    Vuededessus1 = commande(barre, "Vuededessus1", QStringLiteral("Vue de dessus"));
    Controledesbanquettes1 =
        commande(barre, "Controledesbanquettes1", QStringLiteral("Contrôle des banquettes"));

    // The exchange-file commands are bound but their menu is never shown.
    ExportationFichierVantrel1 =
        barre->addMenu(QStringLiteral("Exportation/Importation Fichier Vantrel"));
    ExportationFichierVantrel1->setObjectName(QStringLiteral("ExportationFichierVantrel1"));
    ExportationFichierVantrel1->menuAction()->setVisible(false);
    EnregistrersousformatVantrel1 =
        commande(ExportationFichierVantrel1, "EnregistrersousformatVantrel1",
                 QStringLiteral("Enregistrer sous format Vantrel"));
    ChargerFichierVantrel1 = commande(ExportationFichierVantrel1, "ChargerFichierVantrel1",
                                      QStringLiteral("Charger Fichier Vantrel"));
}

void TFPrincipale::creePanneaux()
{
    auto *centre = new QWidget(this);
    auto *colonnes = new QHBoxLayout(centre);
    colonnes->setContentsMargins(0, 0, 0, 0);
    colonnes->setSpacing(0);
    Panel2 = panneau(centre, "Panel2");
    Panel2->setFixedWidth(250);
    Panel1 = panneau(centre, "Panel1");
    colonnes->addWidget(Panel2);
    colonnes->addWidget(Panel1, 1);

    // The panel's one-pixel bevel is the margin around its two parts.
    auto *droite = new QVBoxLayout(Panel1);
    droite->setContentsMargins(0, 0, 0, 0);
    droite->setSpacing(0);
    Panel3 = panneau(Panel1, "Panel3");
    Panel3->setFixedHeight(80);
    PaintBoxDonnees = new PaintBoxRetenue(Panel1);
    PaintBoxDonnees->setObjectName(QStringLiteral("PaintBoxDonnees"));
    droite->addWidget(Panel3);
    droite->addWidget(PaintBoxDonnees, 1);
    centre->resize(1024, 800);
    setCentralWidget(centre);
}

void TFPrincipale::creeControlesGauche()
{
    QWidget *p = Panel2;
    etiquette(p, "Label6", QStringLiteral("Releve"), 18, 15, 33);
    EdtPlandeTir = champ(p, "EdtPlandeTir", 96, 10, 121);
    EdtPlandeTir->setReadOnly(true);
    etiquette(p, "Label7", QStringLiteral("Date"), 18, 43, 23);
    EdtDate = champ(p, "EdtDate", 96, 40, 121);
    etiquette(p, "Label1", QStringLiteral("Chantier"), 18, 73, 41);
    EdtChantier = champ(p, "EdtChantier", 96, 70, 121);
    etiquette(p, "Label4", QStringLiteral("Emplacement"), 18, 105, 63);
    EdtEmplacement = champ(p, "EdtEmplacement", 96, 100, 121);
    etiquette(p, "Label5", QStringLiteral("Orientation"), 18, 135, 54);
    EdtOrientation = champ(p, "EdtOrientation", 96, 130, 121);
    etiquette(p, "Label3", QStringLiteral("Palier"), 18, 165, 26);
    EdtPalier = champ(p, "EdtPalier", 96, 160, 121);
    etiquette(p, "Label21", QStringLiteral("Banquette"), 18, 193, 50);
    EdtBanquettePrevue = champ(p, "EdtBanquettePrevue", 96, 190, 121, QStringLiteral("0"));
    etiquette(p, "Label20", QStringLiteral("Hauteur Mire"), 18, 223, 62);
    EdtHauteurMire = champ(p, "EdtHauteurMire", 96, 220, 121, QStringLiteral("0"));
    Label11 = etiquette(p, "Label11", QStringLiteral("Détail profil"), 18, 251, 54);
    MemoProfil = place(new QPlainTextEdit(p), "MemoProfil", 18, 270, 209, 314);
    BtnAlignementPied =
        bouton(p, "BtnAlignementPied", QStringLiteral("Alignement du Pied"), 12, 590, 105);
    BtnImprimeTouslesProfils =
        bouton(p, "BtnImprimeTouslesProfils", QStringLiteral("Impression Profils"), 123, 590, 105);
}

void TFPrincipale::creeControlesHaut()
{
    QWidget *p = Panel3;
    etiquette(p, "Label13", QStringLiteral("Front"), 17, 12, 26);
    CBoxFront = selecteur(p, "CBoxFront", 49, 9, 81);
    etiquette(p, "Label12", QStringLiteral("Profil"), 145, 12, 24);
    CBoxProfil = selecteur(p, "CBoxProfil", 201, 9, 63);
    etiquette(p, "Label2", QStringLiteral("Recul"), 281, 12, 26);
    EdtRecul = champ(p, "EdtRecul", 313, 7, 63);
    etiquette(p, "Label8", QStringLiteral("Incl"), 382, 10, 17);
    EdtInclinaison = champ(p, "EdtInclinaison", 423, 7, 65);
    etiquette(p, "Label18", QStringLiteral("Surforation"), 494, 10, 54);
    Edtsurforation = champ(p, "Edtsurforation", 562, 7, 65);
    etiquette(p, "Label9", QStringLiteral("Longueur"), 633, 10, 45);
    etiquette(p, "Label19", QStringLiteral("forée"), 632, 25, 26);
    EdtLongueurForation = champ(p, "EdtLongueurForation", 684, 7, 65);
    Btnimprimer = bouton(p, "Btnimprimer", QStringLiteral("Imprimer"), 5, 49, 56);
    BtnImprimeTableau = bouton(p, "BtnImprimeTableau", QStringLiteral("Tableau"), 67, 49, 56);
    etiquette(p, "Label17", QStringLiteral("H front"), 145, 61, 34);
    EdtHfront = champ(p, "EdtHfront", 199, 53, 65);
    EdtHfront->setReadOnly(true);
    etiquette(p, "Label14", QStringLiteral("Espac."), 281, 61, 32);
    EdtEspacement = champ(p, "EdtEspacement", 315, 53, 63);
    etiquette(p, "Label16", QStringLiteral("Section"), 384, 61, 35);
    EdtSection = champ(p, "EdtSection", 425, 53, 63);
    etiquette(p, "Label15", QStringLiteral("Banq. Moy"), 494, 61, 51);
    EdtBanquette = champ(p, "EdtBanquette", 566, 53, 63);
    etiquette(p, "Label10", QStringLiteral("Volume"), 635, 61, 34);
    EdtVolume = champ(p, "EdtVolume", 685, 53, 65);
}

void TFPrincipale::ordreTabulation()
{
    const QList<QWidget *> ordre = {EdtPlandeTir,
                                    EdtDate,
                                    EdtChantier,
                                    EdtEmplacement,
                                    EdtOrientation,
                                    EdtPalier,
                                    MemoProfil,
                                    BtnAlignementPied,
                                    BtnImprimeTouslesProfils,
                                    EdtHauteurMire,
                                    EdtBanquettePrevue,
                                    EdtRecul,
                                    EdtInclinaison,
                                    EdtLongueurForation,
                                    EdtVolume,
                                    Btnimprimer,
                                    CBoxFront,
                                    CBoxProfil,
                                    EdtEspacement,
                                    EdtBanquette,
                                    EdtSection,
                                    EdtHfront,
                                    Edtsurforation,
                                    BtnImprimeTableau};
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void TFPrincipale::relieEvenements()
{
    connect(Chargerrelev1, &QAction::triggered, this, &TFPrincipale::Chargerrelev1Click);
    connect(Enregistrer1, &QAction::triggered, this, &TFPrincipale::Enregistrer1Click);
    connect(Enregistrersous1, &QAction::triggered, this, &TFPrincipale::Enregistrersous1Click);
    connect(Fermer1, &QAction::triggered, this, &TFPrincipale::Fermer1Click);
    connect(Quitter1, &QAction::triggered, this, &TFPrincipale::Quitter1Click);
    connect(TransfertKorvane1, &QAction::triggered, this, &TFPrincipale::TransfertKorvane1Click);
    connect(Profildestrous1, &QAction::triggered, this, &TFPrincipale::Profildestrous1Click);
    connect(Vuededessus1, &QAction::triggered, this, &TFPrincipale::Vuededessus1Click);
    connect(Controledesbanquettes1, &QAction::triggered, this,
            &TFPrincipale::Controledesbanquettes1Click);
    connect(ChargerFichierVantrel1, &QAction::triggered, this,
            &TFPrincipale::ChargerFichierVantrel1Click);
    connect(EnregistrersousformatVantrel1, &QAction::triggered, this,
            &TFPrincipale::EnregistrersousformatVantrel1Click);

    connect(BtnAlignementPied, &QPushButton::clicked, this, &TFPrincipale::BtnAlignementPiedClick);
    connect(BtnImprimeTouslesProfils, &QPushButton::clicked, this,
            &TFPrincipale::BtnImprimeTouslesProfilsClick);
    connect(Btnimprimer, &QPushButton::clicked, this, &TFPrincipale::BtnimprimerClick);
    connect(BtnImprimeTableau, &QPushButton::clicked, this, &TFPrincipale::BtnImprimeTableauClick);

    // The selectors answer the user only: picking an entry or typing, never the program
    // setting their text.
    for (auto [combo, gestionnaire] : {std::pair{CBoxFront, &TFPrincipale::CBoxFrontChange},
                                       std::pair{CBoxProfil, &TFPrincipale::CBoxProfilChange}}) {
        connect(combo, &QComboBox::activated, this, gestionnaire);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, gestionnaire);
    }

    const std::pair<QLineEdit *, void (TFPrincipale::*)()> entrees[] = {
        {EdtRecul, &TFPrincipale::EdtReculKeyPress},
        {EdtInclinaison, &TFPrincipale::EdtInclinaisonKeyPress},
        {EdtHauteurMire, &TFPrincipale::EdtHauteurMireKeyPress},
        {EdtLongueurForation, &TFPrincipale::EdtLongueurForationKeyPress},
        {EdtHfront, &TFPrincipale::EdtLongueurForationKeyPress},
        {Edtsurforation, &TFPrincipale::EdtsurforationKeyPress},
        {EdtEspacement, &TFPrincipale::EdtEspacementKeyPress},
        {EdtSection, &TFPrincipale::EdtEspacementKeyPress},
        {EdtBanquettePrevue, &TFPrincipale::EdtBanquettePrevueKeyPress},
        {EdtDate, &TFPrincipale::EdtDateKeyPress},
        {EdtChantier, &TFPrincipale::EdtChantierKeyPress},
        {EdtEmplacement, &TFPrincipale::EdtEmplacementKeyPress},
        {EdtOrientation, &TFPrincipale::EdtOrientationKeyPress},
        {EdtPalier, &TFPrincipale::EdtPalierKeyPress},
    };
    for (const auto &[edit, gestionnaire] : entrees)
        connect(edit, &QLineEdit::returnPressed, this, gestionnaire);
}

void TFPrincipale::closeEvent(QCloseEvent *event)
{
    // The title bar asks what "Quitter" asks, so an unsaved survey is never lost silently.
    if (quitteSansQuestion_ || peutQuitter())
        event->accept();
    else
        event->ignore();
}

} // namespace talvex
