/*
 * Builds the main window's controls at fixed pixel places inside a scroll area. The constructor
 * makes the frames and the layouts that size them, then creeControlesGauche fills Panel2,
 * creeControlesHaut fills Panel3, and ordreTabulation chains the controls these two made. Small
 * helpers create and name the widgets and return them with their own type. Qt parents own the
 * widgets, so the member pointers delete nothing. No signal is connected here and no session is
 * touched.
 */
#include "ui/PanneauPrincipal.h"

#include "ui/PaintBoxRetenue.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvex
{

namespace
{

// Returns the pointer it was given, so that a control can be created, named, placed and stored in
// one expression. The coordinates are relative to the control's parent, which must already be set.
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
    // With a designed width of 33, a hint of 40 gives 40 and a hint of 20 leaves 33. The hint is
    // taken once: a later setText does not widen the label.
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
    // Being editable also lets the selector show a text that is not in its list, through
    // setEditText.
    combo->setEditable(true);
    // The lists are the program's: what the user types selects, it never adds an entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Sets no geometry: the layouts of the constructor place and size the frames.
QFrame *panneau(QWidget *parent, const char *nom)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(nom));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    return frame;
}

} // namespace

// The controls keep their designed places; below the designed client size the window
// scrolls rather than cutting them off.
PanneauPrincipal::PanneauPrincipal(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("Defilement"));
    setFrameShape(QFrame::NoFrame);
    // A scroll area takes the focus by default; without this, Tab would also stop on the area
    // itself.
    setFocusPolicy(Qt::NoFocus);
    // The content follows the viewport but not below its minimum size: a viewport of 1300 x 900
    // gives it 1300 x 900, one of 900 x 700 leaves it at 1024 x 800 with scroll bars.
    setWidgetResizable(true);
    // Has no parent until setWidget, below, hands it to the scroll area.
    auto *centre = new QWidget;
    centre->setMinimumSize(1024, 800);
    auto *colonnes = new QHBoxLayout(centre);
    colonnes->setContentsMargins(0, 0, 0, 0);
    colonnes->setSpacing(0);
    Panel2 = panneau(centre, "Panel2");
    Panel2->setFixedWidth(250);
    Panel1 = panneau(centre, "Panel1");
    colonnes->addWidget(Panel2);
    // The stretch gives Panel1 all the width that Panel2's fixed 250 pixels leave.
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
    // At the minimum size the box gets exactly the designed surface: 1024 - 250 - 2 pixels of
    // bevel = 772 wide, and 800 - 2 - 80 = 718 high. Changing a panel's fixed size or a margin
    // breaks this match, and the drawing is then scaled.
    droite->addWidget(PaintBoxDonnees, 1);
    setWidget(centre);
    // The order matters: the first two calls use Panel2 and Panel3 as parents, and the tab order
    // needs the controls that both create.
    creeControlesGauche();
    creeControlesHaut();
    ordreTabulation();
}

void PanneauPrincipal::creeControlesGauche()
{
    QWidget *p = Panel2;
    etiquette(p, "Label6", QStringLiteral("Releve"), 18, 15, 33);
    EdtPlandeTir = champ(p, "EdtPlandeTir", 96, 10, 121);
    // Read-only rather than disabled: the text can still be selected and copied.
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
    // Starts at 0 rather than empty, so that the field already reads as a number before anything
    // is typed or shown in it.
    EdtHauteurMire = champ(p, "EdtHauteurMire", 96, 220, 121, QStringLiteral("0"));
    // Kept in a member, unlike the other captions, so that it can be reached after construction.
    Label11 = etiquette(p, "Label11", QStringLiteral("Détail profil"), 18, 251, 54);
    MemoProfil = place(new QPlainTextEdit(p), "MemoProfil", 18, 270, 209, 314);
    // The details are written by the program; Tab goes on to the next control.
    MemoProfil->setReadOnly(true);
    MemoProfil->setTabChangesFocus(true);
    BtnAlignementPied =
        bouton(p, "BtnAlignementPied", QStringLiteral("Alignement du Pied"), 12, 590, 105);
    // The buttons end at 590 + 25 = 615 and the legend runs from 624 to 794, just inside the 800
    // pixels of the minimum height: a taller control above has to take its room from the memo.
    BtnImprimeTouslesProfils =
        bouton(p, "BtnImprimeTouslesProfils", QStringLiteral("Impression Profils"), 123, 590, 105);
    // What the drawing's colours mean, below the buttons.
    LabelLegende = place(new QLabel(p), "LabelLegende", 12, 624, 226, 170);
    LabelLegende->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelLegende->setWordWrap(true);
    // Set explicitly, so that Qt does not guess the format from the text: what is put here is read
    // as markup, and a literal < or & must be escaped.
    LabelLegende->setTextFormat(Qt::RichText);
}

// Two rows in the 80 pixels of Panel3. In the second, captions (61 + 13), fields (53 + 21) and
// buttons (49 + 25) all end at 74, so a change of one height calls for a new y to keep them
// aligned.
void PanneauPrincipal::creeControlesHaut()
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
    // Second line of the caption begun by Label9: that one ends at 10 + 13 = 23, and this one
    // starts at 25.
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

// The order follows neither the creation nor the screen: EdtHauteurMire comes before
// EdtBanquettePrevue, which stands above it. A control added to the panels needs its place in this
// list too.
void PanneauPrincipal::ordreTabulation()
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
    // Starts at 1 because each step links a control to the one before it: 24 entries make 23
    // links. They are made front to back, each setting its second control just after the first.
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

} // namespace talvex
