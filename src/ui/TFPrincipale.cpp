#include "ui/TFPrincipale.h"

#include "ui/PaintBoxRetenue.h"
#include "ui/ParametresMemorises.h"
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
#include <QScopedValueRollback>
#include <QScrollArea>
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
    setFont(PolicePrincipale());
    creeMenu();
    creePanneaux();
    creeControlesGauche();
    creeControlesHaut();
    ordreTabulation();
    move(10, 10);
    resize(1024, 800 + menuBar()->sizeHint().height());

    session_ = std::make_unique<SessionReleve>(format_, *PaintBoxDonnees);
    relieChampsAffiches();
    relieMenus();
    relieCommandes();
    relieChamps();
    relieSession();
    relieClicDessin();
    montreTitre();
}

// Hidden as it goes, a field would be left: nothing is committed into a session being
// destroyed.
TFPrincipale::~TFPrincipale()
{
    for (QLineEdit *edit : validations_.keys())
        disconnect(edit, nullptr, this, nullptr);
}

// The controls keep their designed places; below the designed client size the window
// scrolls rather than cutting them off.
void TFPrincipale::creePanneaux()
{
    Defilement = new QScrollArea(this);
    Defilement->setObjectName(QStringLiteral("Defilement"));
    Defilement->setFrameShape(QFrame::NoFrame);
    Defilement->setFocusPolicy(Qt::NoFocus);
    Defilement->setWidgetResizable(true);
    auto *centre = new QWidget;
    centre->setMinimumSize(1024, 800);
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
    Defilement->setWidget(centre);
    setCentralWidget(Defilement);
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
    // The details are written by the program; Tab goes on to the next control.
    MemoProfil->setReadOnly(true);
    MemoProfil->setTabChangesFocus(true);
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
    // Computed: they show measures, nobody types them.
    for (QLineEdit *calcule : {EdtSection, EdtBanquette, EdtVolume})
        calcule->setReadOnly(true);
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

void TFPrincipale::relieCommandes()
{
    SessionReleve &s = *session_;
    Dialogs &d = *dialogs_;
    connect(BtnAlignementPied, &QPushButton::clicked, this, [&s, &d] { s.AlignementDuPied(d); });
    connect(BtnImprimeTouslesProfils, &QPushButton::clicked, this,
            &TFPrincipale::BtnImprimeTouslesProfilsClick);
    connect(Btnimprimer, &QPushButton::clicked, this, &TFPrincipale::BtnimprimerClick);
    connect(BtnImprimeTableau, &QPushButton::clicked, this, &TFPrincipale::BtnImprimeTableauClick);

    // The selectors answer the user only: picking an entry or typing, never the program
    // setting their text.
    for (auto [combo, changement] : {std::pair{CBoxFront, &SessionReleve::CBoxFrontChange},
                                     std::pair{CBoxProfil, &SessionReleve::CBoxProfilChange}}) {
        const auto choix = [this, &s, &d, combo, changement] {
            valideChampEnCours();
            (s.*changement)(combo->currentText(), d);
        };
        connect(combo, &QComboBox::activated, this, choix);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, choix);
    }
}

// A field is committed by Enter and when it is left (Tab, a click elsewhere, another
// window), the session taking a text left as shown for no edit. "H front" and "Section"
// answer Enter as the drilled length and the spacing do, reading those fields.
void TFPrincipale::relieChamps()
{
    using Saisie = void (SessionReleve::*)(const QString &, Dialogs &);
    const std::pair<QLineEdit *, Saisie> saisies[] = {
        {EdtRecul, &SessionReleve::EdtReculKeyPress},
        {EdtInclinaison, &SessionReleve::EdtInclinaisonKeyPress},
        {EdtHauteurMire, &SessionReleve::EdtHauteurMireKeyPress},
        {EdtLongueurForation, &SessionReleve::EdtLongueurForationKeyPress},
        {Edtsurforation, &SessionReleve::EdtsurforationKeyPress},
        {EdtBanquettePrevue, &SessionReleve::EdtBanquettePrevueKeyPress},
        {EdtDate, &SessionReleve::EdtDateKeyPress},
        {EdtChantier, &SessionReleve::EdtChantierKeyPress},
        {EdtEmplacement, &SessionReleve::EdtEmplacementKeyPress},
        {EdtOrientation, &SessionReleve::EdtOrientationKeyPress},
        {EdtPalier, &SessionReleve::EdtPalierKeyPress},
    };
    for (const auto &[edit, saisie] : saisies)
        validations_.insert(
            edit, [this, edit, saisie] { (session_.get()->*saisie)(edit->text(), *dialogs_); });
    validations_.insert(EdtEspacement, [this] {
        session_->EdtEspacementKeyPress(EdtEspacement->text(), Edtsurforation->text(), *dialogs_);
    });
    for (QLineEdit *edit : validations_.keys())
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { valideChamp(edit); });
    for (auto [calcule, lu] :
         {std::pair{EdtHfront, EdtLongueurForation}, std::pair{EdtSection, EdtEspacement}})
        connect(calcule, &QLineEdit::returnPressed, this, [this, calcule, lu] {
            validations_.value(lu)();
            oublieHistorique(calcule);
        });
    for (QLineEdit *edit : centralWidget()->findChildren<QLineEdit *>())
        edit->installEventFilter(this);
}

// A refusal's box takes the focus from the field, which leaving it would commit again.
void TFPrincipale::valideChamp(QLineEdit *edit)
{
    if (valideEnCours_)
        return;
    const QScopedValueRollback<bool> garde(valideEnCours_, true);
    validations_.value(edit)();
    oublieHistorique(edit);
}

// The field being typed into, committed before a command or a click on the drawing acts on
// what the fields show (neither takes the focus from it).
void TFPrincipale::valideChampEnCours()
{
    auto *edit = qobject_cast<QLineEdit *>(focusWidget());
    if (edit && edit->isModified() && validations_.contains(edit))
        valideChamp(edit);
}

// Where each value the session shows goes: the one place the window's controls are named for it.
void TFPrincipale::relieChampsAffiches()
{
    using C = ChampAffiche;
    champsAffiches_ = {
        {C::PlanDeTir, EdtPlandeTir},
        {C::Date, EdtDate},
        {C::Chantier, EdtChantier},
        {C::Emplacement, EdtEmplacement},
        {C::Orientation, EdtOrientation},
        {C::Palier, EdtPalier},
        {C::BanquettePrevue, EdtBanquettePrevue},
        {C::HauteurMire, EdtHauteurMire},
        {C::TitreDetails, Label11},
        {C::Details, MemoProfil},
        {C::Front, CBoxFront},
        {C::Profil, CBoxProfil},
        {C::Recul, EdtRecul},
        {C::Inclinaison, EdtInclinaison},
        {C::Surforation, Edtsurforation},
        {C::LongueurForation, EdtLongueurForation},
        {C::Hfront, EdtHfront},
        {C::Espacement, EdtEspacement},
        {C::Section, EdtSection},
        {C::Banquette, EdtBanquette},
        {C::Volume, EdtVolume},
    };
}

void TFPrincipale::relieSession()
{
    DocumentTir &document = session_->document();
    const PresentationReleve &presentation = session_->presentation();
    connect(&presentation, &PresentationReleve::champsChange, this, &TFPrincipale::montre);
    connect(&presentation, &PresentationReleve::listeChange, this, &TFPrincipale::remplitListe);
    QUndoStack &pile = document.pile();
    connect(&pile, &QUndoStack::indexChanged, this, &TFPrincipale::montrePile);
    connect(&pile, &QUndoStack::cleanChanged, this, &TFPrincipale::montrePile);
    connect(&document, &DocumentTir::etatChange, this, &TFPrincipale::montreTitre);
    document.setParametresMemorises(ParametresMemorises());
    connect(&document, &DocumentTir::parametresChange, this,
            [&document] { MemoriseParametres(document.parametres()); });
}

void TFPrincipale::closeEvent(QCloseEvent *event)
{
    // The title bar asks what "Quitter" asks, so an unsaved survey is never lost silently;
    // a value being typed is part of it.
    valideChampEnCours();
    if (quitteSansQuestion_ || session_->peutQuitter(*dialogs_))
        event->accept();
    else
        event->ignore();
}

} // namespace talvex
