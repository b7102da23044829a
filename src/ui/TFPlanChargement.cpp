/*
 * Shows the loading plan of the followed front with its totals and vibration estimates, and
 * exports or prints it. A change of results or front, or showing the window, runs MiseAJour, which
 * notes the front in front_ and gets the results; montre cuts the front's share out of them into
 * plan_, and remplitTable redraws everything from there. Table, CSV and print all use plan_, so
 * they agree on the holes. Editing a parameter goes through the session's blast parameters, not
 * through the table.
 */
#include "ui/TFPlanChargement.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "print/PagePlanTir.h"
#include "print/PageTableau.h"
#include "printjob/TravailImpression.h"
#include "rapports/ExportPlanCsv.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"
#include "session/SessionReleve.h"
#include "tir/ColonnesCharge.h"
#include "tir/SequenceTir.h"
#include "tir/SurpressionAir.h"
#include "tir/TextesTotaux.h"
#include "tir/Vibration.h"
#include "ui/ChampParametre.h"
#include "ui/ChampsCharge.h"
#include "ui/ChampsTir.h"
#include "ui/TableLignes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace talvex
{

namespace
{

QPushButton *Bouton(QWidget *parent, const char *nom, const QString &texte)
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    return bouton;
}

// Same order as Cellules(): the hole, the columns of ColonnesPlan(), then the alerts. A column
// added to one has to be added to the other, or the figures stand under the wrong titles.
QStringList Titres()
{
    QStringList titres{QStringLiteral("Trou")};
    for (const ColonneCharge &c : ColonnesPlan())
        titres << TitreSurDeuxLignes(c.titre);
    return titres << QStringLiteral("Alertes");
}

// Builds one row in the order of Titres(). Both walk ColonnesPlan(), so a change to that list
// reaches titles and figures together.
QStringList Cellules(const LigneCharge &l, const FormatSettings &f)
{
    QStringList cellules{l.nom()};
    for (const ColonneCharge &c : ColonnesPlan())
        cellules << TexteFigure(c, l.calcul, f);
    // One alert a line: the column keeps to the longest, and the table to the screen.
    return cellules << LibellesAlertes(l.calcul).join(QLatin1Char('\n'));
}

} // namespace

TFPlanChargement::TFPlanChargement(SessionReleve &session, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FPlanChargement"));
    setWindowTitle(QStringLiteral("Plan de chargement"));
    creeControles();
    connect(&session_.document(), &DocumentTir::resultatsChange, this,
            &TFPlanChargement::MiseAJour);
    connect(&session_.presentation(), &PresentationReleve::frontChange, this,
            &TFPlanChargement::MiseAJour);
}

void TFPlanChargement::creeControles()
{
    LabelFront = new QLabel(this);
    LabelFront->setObjectName(QStringLiteral("LabelFront"));
    LabelTotaux = new QLabel(this);
    LabelTotaux->setObjectName(QStringLiteral("LabelTotaux"));
    LabelVibration = new QLabel(this);
    LabelVibration->setObjectName(QStringLiteral("LabelVibration"));
    QPushButton *exporter = Bouton(this, "BtnExporterCsv", QStringLiteral("Exporter CSV…"));
    QPushButton *imprimer = Bouton(this, "BtnImprimerPlan", QStringLiteral("Imprimer le plan…"));
    connect(exporter, &QPushButton::clicked, this, &TFPlanChargement::BtnExporterCsvClick);
    connect(imprimer, &QPushButton::clicked, this, &TFPlanChargement::BtnImprimerPlanClick);

    TablePlan = CreeTableLignes(this, "TablePlan", Titres());

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(LabelFront);
    boutons->addStretch();
    boutons->addWidget(exporter);
    boutons->addWidget(imprimer);
    // Full results go to montre. The second function serves the states without figures, being
    // computed or cancelled, and puts that state in the title.
    attente_ = new AttenteCalcul(
        session_.document().calculResultats(),
        [this](const std::any &r) { montre(std::any_cast<const ResultatsTir &>(r)); },
        [this](AttenteCalcul::SansFigures etat) {
            // Emptied before the redraw, so that the rows, totals and vibration line of the
            // earlier plan vanish. Export and print are refused meanwhile too, as planARetenir
            // finds no holes.
            plan_ = {};
            remplitTable(QStringLiteral("Front %1 : %2")
                             .arg(front_)
                             .arg(attente_->texte(etat, QStringLiteral("plan en cours…"),
                                                  QStringLiteral("plan annulé"))));
        },
        this);

    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(boutons);
    colonne->addWidget(attente_);
    auto *champs = new QHBoxLayout;
    champs->addWidget(creeChamps());
    champs->addWidget(creeChampsVibration(), 0, Qt::AlignTop);
    champs->addWidget(new ChampsTir(session_, dialogs_, this), 0, Qt::AlignTop);
    champs->addStretch();
    colonne->addLayout(champs);
    colonne->addWidget(TablePlan, 1);
    colonne->addWidget(LabelTotaux);
    colonne->addWidget(LabelVibration);
    resize(1100, 500);
}

QWidget *TFPlanChargement::creeChamps()
{
    auto *cadre = new QWidget(this);
    auto *grille = new QFormLayout(cadre);
    // The fields come from a shared list, each entry giving the object name and the parameter it
    // edits. Unlike the vibration fields, these also pass on whether the charge calculation
    // requires the value.
    for (const ChampCharge &c : ChampsCharge()) {
        grille->addRow(DescriptionDe(c.valeur).libelleAvecUnite(),
                       new ChampParametre(c.nom, c.valeur, session_, dialogs_, cadre,
                                          RequisPourCharge(c.valeur)));
    }
    return cadre;
}

QWidget *TFPlanChargement::creeChampsVibration()
{
    auto *cadre = new QGroupBox(QStringLiteral("Vibrations et surpression (lois de site)"), this);
    auto *grille = new QFormLayout(cadre);
    for (const ChampCharge &c : ChampsVibration())
        grille->addRow(DescriptionDe(c.valeur).libelleAvecUnite(),
                       new ChampParametre(c.nom, c.valeur, session_, dialogs_, cadre));
    return cadre;
}

// Closed, the window is only hidden: it reads the results again when shown.
void TFPlanChargement::MiseAJour()
{
    if (!isVisible())
        return;
    // Noted here and used until the next refresh: the title, the cut of the plan and the messages
    // then all speak of the same front, and a late answer is shown for the front noted last.
    front_ = session_.presentation().frontSuivi();
    // The request names no front, since montre cuts the front out of the whole plan. Without a
    // survey there is nothing to wait for, and the document's present results are shown directly.
    if (session_.document().ReleveCharge())
        attente_->demande(0);
    else
        montre(session_.document().resultats());
}

void TFPlanChargement::montre(const ResultatsTir &r)
{
    // Without a followed front (0), or when the results hold no plan, an empty plan is shown
    // instead; `r.plan` is dereferenced only after both tests.
    plan_ = front_ != 0 && r.plan ? PlanDuFront(*r.plan, front_) : PlanChargement{};
    remplitTable(r.erreurPlan);
}

// `erreur`: why there is no plan, or empty.
void TFPlanChargement::remplitTable(const QString &erreur)
{
    const FormatSettings &f = session_.document().format();
    // The error comes first, then the front's number; front_ at 0 reads as no front.
    LabelFront->setText(!erreur.isEmpty() ? erreur
                        : front_          ? QStringLiteral("Front %1").arg(front_)
                                          : QStringLiteral("Aucun front"));
    {
        // The scope ends `remplissage` before the labels are set and the window is fitted to the
        // table.
        const RemplissageTable remplissage(TablePlan, static_cast<int>(plan_.trous.size()));
        for (int rang = 0; rang < TablePlan->rowCount(); ++rang) {
            const LigneCharge &ligne = plan_.trous[static_cast<size_t>(rang)];
            // A single alert turns the whole row red.
            RemplitLigne(TablePlan, rang, Cellules(ligne, f),
                         ligne.calcul.alertes.empty() ? QColor(Qt::black) : QColor(Qt::red));
        }
    }
    // An empty plan has no entry in `fronts`, and calling front() on it would be undefined. The
    // safety distance is appended to the list of totals before the texts are joined on one line.
    LabelTotaux->setText(plan_.fronts.empty() ? QString()
                                              : (TextesTotaux(plan_.fronts.front(), f)
                                                 << TexteDistanceSecurite(plan_.fronts.front(), f))
                                                    .join(QStringLiteral("    ")));
    LabelVibration->setText(plan_.trous.empty() ? QString() : texteVibration());
    AgranditPourTable(this, TablePlan);
}

// The vibration and the overpressure of the front's charge per delay.
QString TFPlanChargement::texteVibration() const
{
    const DocumentTir &d = session_.document();
    const ParametresTir &p = d.parametres();
    std::vector<SequenceTir> sequences;
    try {
        // The firing sequences are worked out again from the document for front_, not read from
        // plan_. An ErreurConversion is caught here so that it costs only this line, not the table
        // and totals already filled.
        sequences = SequencesDuReleve(d.contexte(), parametres(), front_);
    } catch (const ErreurConversion &e) {
        return e.message(); // a per-hole time of no hole, told where the estimate would be
    }
    const EstimationVibration v = EstimeVibration(sequences, p);
    // The overpressure estimate starts from the instantaneous charge found by the vibration
    // estimate; when there is none, it is given 0.
    const QStringList textes =
        TextesVibration(v, p, d.format()) +
        TextesSurpression(EstimeSurpression(v.chargeInstantanee.value_or(0), p), p, d.format());
    return textes.join(QStringLiteral("    "));
}

ParametresCharge TFPlanChargement::parametres() const
{
    // Converted anew at each call, so the estimate and the printed plan use the parameters the
    // document holds at that moment.
    return ParametresChargeDe(session_.document().parametres());
}

// A front with holes, or the reason there is none.
bool TFPlanChargement::planARetenir()
{
    // The order matters: without a survey the plan is empty as well, and the second message would
    // blame the front. Passing this test also lets BtnImprimerPlanClick dereference Releve().
    if (!session_.document().ReleveCharge()) {
        dialogs_.message(MessagesPrincipale::M4);
        return false;
    }
    if (plan_.trous.empty()) {
        dialogs_.message(MessageFrontSansProfil(front_));
        return false;
    }
    return true;
}

void TFPlanChargement::BtnExporterCsvClick()
{
    ExecuteCommande(dialogs_, [this] {
        if (!planARetenir())
            return;
        // A cancelled dialog gives no name and nothing is written; otherwise the file holds plan_,
        // the followed front alone.
        if (const auto nom = dialogs_.saveFileTypes(FiltreCsv))
            ExportPlanCsv(*nom, plan_, session_.document().format());
    });
}

void TFPlanChargement::BtnImprimerPlanClick()
{
    ExecuteCommande(dialogs_, [this] {
        if (!planARetenir())
            return;
        QPrinter imprimante(QPrinter::HighResolution);
        // Asked before any drawing: refusing the print dialog leaves without starting a job.
        if (!dialogs_.printSetup(imprimante))
            return;
        // The page is drawn from plan_, the rows on screen, together with the survey and the
        // charge parameters read at the time of drawing.
        ImprimeTravail(imprimante, [this](Page &page) {
            ImprimePlanTir(page, *session_.document().Releve(), plan_, parametres(),
                           session_.document().format());
        });
    });
}

void TFPlanChargement::showEvent(QShowEvent *event)
{
    // Changes that came while the window was hidden were skipped by MiseAJour; this call makes up
    // for them, isVisible() being already true during the event.
    QWidget::showEvent(event);
    MiseAJour();
}

} // namespace talvex
