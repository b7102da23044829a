/*
 * Shows the chosen front, or the whole survey, as a 3D scene that can be turned, printed and
 * exported. Document changes, front changes and the checkable menu commands all lead to MiseAJour,
 * which gathers the choices in an EtatVue, has scene() build the picture and hands it to vue_. It
 * then keeps front_ and tout_, while couleurs_ holds the colours really drawn. Printing rebuilds
 * its state from these three and the current camera; exporting writes the scene vue_ holds.
 */
#include "ui/TFVue3D.h"

#include "affichage/VueEn3D.h"
#include "files/EcritureAtomique.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/IndexDuFront.h"
#include "printjob/TravailImpression.h"
#include "rapports/SceneGlb.h"
#include "rapports/SceneObj.h"
#include "scene3d/Selection3D.h"
#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"
#include "ui/VueScene3D.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

namespace talvex
{

namespace
{

// The menu owns the action. The object name is kept apart from the text, so the wording can change
// without breaking a lookup by name.
QAction *Commande(QMenu *menu, const char *nom, const QString &texte)
{
    QAction *action = menu->addAction(texte);
    action->setObjectName(QString::fromLatin1(nom));
    return action;
}

// The scene with its own files' names: "front.obj" beside "front.mtl".
void EcritScene(const Scene3D &scene, QString nom)
{
    const QFileInfo info(nom);
    // Only the suffix decides the format, in either case: "front.OBJ" gives an OBJ pair, and any
    // other name gets GLB content.
    if (info.suffix().compare(QStringLiteral("obj"), Qt::CaseInsensitive) == 0) {
        // Only the last suffix is replaced: "front.nord.obj" goes with "front.nord.mtl".
        const QString mtl = info.completeBaseName() + QStringLiteral(".mtl");
        const SceneObj obj = SceneEnObj(scene, mtl);
        // The materials are written first, so the new OBJ is not put in place ahead of the file it
        // goes with.
        EcritureAtomique(info.dir().filePath(mtl), obj.mtl);
        EcritureAtomique(nom, obj.obj);
        return;
    }
    // "front" becomes "front.glb", but "front.nord" already counts as having a suffix and keeps
    // its name.
    if (info.suffix().isEmpty())
        nom += QStringLiteral(".glb");
    EcritureAtomique(nom, SceneGlb(scene));
}

} // namespace

TFVue3D::TFVue3D(SessionReleve &session, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent, Qt::Window), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FVue3D"));
    setWindowTitle(QStringLiteral("Vue 3D"));
    auto *centre = new QWidget(this);
    auto *colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    // Why the firing times are refused runs long: above the picture, wrapped, it is read whole.
    LabelCouleurs = new QLabel(centre);
    LabelCouleurs->setObjectName(QStringLiteral("LabelCouleurs"));
    LabelCouleurs->setWordWrap(true);
    LabelCouleurs->setContentsMargins(6, 4, 6, 4);
    LabelCouleurs->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelCouleurs->hide();
    colonne->addWidget(LabelCouleurs);
    vue_ = new VueScene3D(session_.document().format(), centre);
    vue_->setObjectName(QStringLiteral("VueScene3D"));
    colonne->addWidget(vue_, 1);
    setCentralWidget(centre);
    LabelEtat = new QLabel(this);
    LabelEtat->setObjectName(QStringLiteral("LabelEtat"));
    statusBar()->addWidget(LabelEtat, 1);
    // The menus must exist before the first MiseAJour, which reads ToutLeReleve and
    // CouleursRetards; vue_ must too, since etatVue asks it for its camera.
    creeMenus();
    connect(vue_, &VueScene3D::trouSurvole, this, &TFVue3D::survole);
    connect(vue_, &VueScene3D::trouDoubleClic, this, &TFVue3D::doubleClic);
    const DocumentTir &document = session_.document();
    connect(&document, &DocumentTir::resultatsChange, this, &TFVue3D::MiseAJour);
    connect(&session_.presentation(), &PresentationReleve::frontChange, this, &TFVue3D::MiseAJour);
    resize(900, 700);
    MiseAJour();
}

void TFVue3D::creeMenus()
{
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    connect(Commande(fichier, "Imprimer3D", QStringLiteral("&Imprimer…")), &QAction::triggered,
            this, &TFVue3D::ImprimerClick);
    connect(Commande(fichier, "ExporterScene3D", QStringLiteral("&Exporter la scène 3D…")),
            &QAction::triggered, this, &TFVue3D::ExporterSceneClick);
    QMenu *vues = menuBar()->addMenu(QStringLiteral("&Vue"));
    const struct {
        const char *nom;
        QString texte;
        Camera3D (*camera)(const Scene3D &);
    } presets[] = {
        {"VueStation", QStringLiteral("Depuis la &station"), &Camera3D::DepuisStation},
        {"VueDessus", QStringLiteral("Vue de &dessus"), &Camera3D::Dessus},
        {"VueLeLong", QStringLiteral("Le &long du front"), &Camera3D::LeLongDuFront},
    };
    for (const auto &p : presets) {
        // Copied out of the table because presets is gone once this method returns, while the
        // lambda lives on. The camera is worked out at each click from the scene then shown.
        auto camera = p.camera;
        connect(Commande(vues, p.nom, p.texte), &QAction::triggered, this,
                [this, camera] { vue_->setCamera(camera(vue_->scene())); });
    }
    vues->addSeparator();
    // Every front at once, each face coloured against its own holes.
    ToutLeReleve = Commande(vues, "ToutLeReleve", QStringLiteral("&Tout le relevé"));
    ToutLeReleve->setCheckable(true);
    connect(ToutLeReleve, &QAction::toggled, this, &TFVue3D::MiseAJour);
    creeChoixCouleurs(vues);
}

// The face by its burden bands, as the map, or the charges by their firing times.
void TFVue3D::creeChoixCouleurs(QMenu *vues)
{
    vues->addSeparator();
    // The group is exclusive, so checking one action unchecks the other.
    auto *choix = new QActionGroup(this);
    QAction *banquettes =
        Commande(vues, "CouleursBanquettes", QStringLiteral("Couleurs des &banquettes"));
    CouleursRetards = Commande(vues, "CouleursRetards", QStringLiteral("Couleurs des &retards"));
    for (QAction *a : {banquettes, CouleursRetards}) {
        a->setCheckable(true);
        choix->addAction(a);
    }
    banquettes->setChecked(true);
    // One connection is enough: choosing either colouring toggles this action, so the scene is
    // rebuilt once per change and not twice.
    connect(CouleursRetards, &QAction::toggled, this, &TFVue3D::MiseAJour);
}

// The scene in the colours asked for: by the firing times only when the blast has a sequence,
// the reason told otherwise.
Scene3D TFVue3D::scene(EtatVue etat)
{
    const DocumentTir &d = session_.document();
    // Clears the refusal of an earlier refresh, so the label speaks only of the scene being built
    // now.
    montreRefus(QString());
    if (etat.couleurs == Couleurs3D::Retards) {
        try {
            return VueEn3D::Scene(d.contexte(), etat, d.format());
        } catch (const ErreurConversion &e) {
            montreRefus(e.message());
        }
    }
    // Reached for the burden colours or after a refusal. couleurs_ is put back so that a later
    // print uses the colours on screen; the menu choice stays checked, so the next MiseAJour tries
    // the firing times again.
    couleurs_ = Couleurs3D::Banquettes;
    etat.couleurs = couleurs_;
    return VueEn3D::Scene(d.contexte(), etat, d.format());
}

void TFVue3D::montreRefus(const QString &raison)
{
    LabelCouleurs->setText(raison);
    LabelCouleurs->setToolTip(raison);
    LabelCouleurs->setVisible(!raison.isEmpty());
}

// The front the selector names, or every front; a new choice starts from the station, a
// change of the same keeps the camera.
void TFVue3D::MiseAJour()
{
    const DocumentTir &d = session_.document();
    const int front = d.ReleveCharge() ? session_.presentation().frontSuivi() : 0;
    // Without a front the whole-survey choice is ignored, even if its action is checked.
    const bool tout = front != 0 && ToutLeReleve->isChecked();
    // Set before etatVue, which copies couleurs_ into the state; scene() may then change it.
    couleurs_ = CouleursRetards->isChecked() ? Couleurs3D::Retards : Couleurs3D::Banquettes;
    const EtatVue etat = etatVue(front, tout);
    setWindowTitle(VueEn3D::Titre(etat));
    // Compared with the old front_ and tout_, so these are stored only afterwards. Going from
    // front 2 to 3 starts a new view; switching colours on front 3 keeps the camera.
    vue_->montre(scene(etat), front != front_ || tout != tout_);
    front_ = front;
    tout_ = tout;
}

EtatVue TFVue3D::etatVue(int front, bool tout) const
{
    EtatVue etat;
    etat.front = front;
    etat.toutLeReleve = tout;
    // Taken from the view itself, so the printed page has the angle the user has turned to.
    etat.camera = vue_->camera();
    etat.couleurs = couleurs_;
    return etat;
}

void TFVue3D::survole(int indexProfil, QPointF pixel)
{
    const FormatSettings &f = session_.document().format();
    // Index 0 means no hole under the mouse. The status bar then gives the distance at that point
    // of the face, or goes blank off the face or where the distance is not finite.
    if (indexProfil == 0) {
        const auto face = vue_->pointFaceSous(pixel);
        LabelEtat->setText(face && std::isfinite(face->distance)
                               ? QStringLiteral("Face à %1 m de la charge la plus proche")
                                     .arg(FloatToStrF(face->distance, 15, 2, f))
                               : QString());
        return;
    }
    const TProfil &profil = session_.document().Releve()->ProfilTrous[indexProfil];
    // This text stays when the hole has no control line or its line gives no burden. The loop
    // doesn't stop at a match, so with several usable lines the last one counts.
    QString banquette = QStringLiteral("non calculable");
    for (const LigneControle &l : session_.document().resultats().controle)
        if (l.indexProfil == indexProfil)
            if (const auto b = BanquetteRetenue(l))
                banquette = FloatToStrF(*b, 15, 2, f) + QStringLiteral(" m");
    LabelEtat->setText(QStringLiteral("Trou %1 : banquette minimale %2")
                           .arg(IntToStr(profil.NumeroTrou), banquette));
}

void TFVue3D::doubleClic(int indexProfil)
{
    ExecuteCommande(dialogs_, [this, indexProfil] {
        const TProfil &p = session_.document().Releve()->ProfilTrous[indexProfil];
        // The session is given the front and hole numbers, not the index the view works with.
        session_.ChoisitProfil(p.NumeroFront, p.NumeroTrou, dialogs_);
        // The profile is shown in the main window, which may lie behind this one.
        if (QWidget *principale = parentWidget()) {
            principale->raise();
            principale->activateWindow();
        }
    });
}

// The picture as shown, as the view table's row prints it: a landscape page with its head and
// the bands' legend.
void TFVue3D::ImprimerClick()
{
    ExecuteCommande(dialogs_, [this] {
        if (!frontMontre())
            return;
        const DocumentTir &d = session_.document();
        // The state is built afresh from the stored choice, so the page follows what is on screen,
        // including colours that fell back to the burden bands.
        const PageVue page = session_.presentation()
                                 .objetVue(Vue::Vue3D)
                                 .page(d.contexte(), etatVue(front_, tout_), d.format());
        // A refusal is told before the printer dialog, so nobody sets up a printer for a page that
        // can't be made.
        if (!page.refus.isEmpty()) {
            dialogs_.message(page.refus);
            return;
        }
        QPrinter imprimante(QPrinter::HighResolution);
        if (dialogs_.printSetup(imprimante))
            ImprimeTravail(imprimante, page.imprime, page.orientation);
    });
}

// Tells the user as well as testing, so callers just return on false. front_ is 0 without a
// survey, as MiseAJour sets it.
bool TFVue3D::frontMontre()
{
    if (front_ == 0)
        dialogs_.message(QStringLiteral("Aucun front n'est montré : ouvrez un relevé."));
    return front_ != 0;
}

void TFVue3D::ExporterSceneClick()
{
    ExecuteCommande(dialogs_, [this] {
        if (!frontMontre())
            return;
        const auto nom =
            dialogs_.saveFileTypes(QStringLiteral("Scène glTF (*.glb);;Scène OBJ (*.obj)"));
        // No name means the dialog gave none, and nothing is written. The scene comes from the
        // view, so the file carries the fronts and colours now shown.
        if (nom)
            EcritScene(vue_->scene(), *nom);
    });
}

} // namespace talvex
