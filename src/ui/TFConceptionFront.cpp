/*
 * Proposes a placement for each hole of the followed front and writes the checked ones to the
 * survey. A change of results or front, or showing the window, runs MiseAJour, which asks attente_
 * for the design; the answer arrives in montre, or in sansConception when there are no figures.
 * Both set trous_ before rebuilding the table, because a row number indexes the two alike.
 * Unticked holes are kept apart in decoches_, by front and hole number, so that they outlive each
 * rebuild.
 */
#include "ui/TFConceptionFront.h"

#include "canvas/Canvas.h"
#include "files/TexteConception.h"
#include "painter/PainterCanvas.h"
#include "ui/ChampParametre.h"
#include "ui/ChampsCharge.h"
#include "ui/ChoixParametre.h"
#include "ui/TableLignes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace talvex
{

namespace
{

// The column of the check boxes, before the design's own.
constexpr int ColonneCoche = 0;
// As the main window's fields show lengths.
constexpr int DecimalesChamps = 1;

// Black with a proposal, grey for a hole already drilled, red when the design finds none.
QColor CouleurLigne(const ConceptionTrou &t)
{
    // The reason is read only when there is no proposal; a hole with one is black whatever
    // `raison` holds.
    if (t.proposition)
        return EnQColor(clBlack);
    return EnQColor(t.raison == RaisonSansProposition::DejaFore ? clGray : clRed);
}

// The fields of the limits, each bound to its blast parameter.
const ChampCharge Champs[] = {
    {"EdtBanquetteConception", &ParametresTir::banquettePrevue},
    {"EdtBourrage", &ParametresTir::bourrage},
    {"EdtReculMinimal", &ParametresTir::reculMinimal},
    {"EdtReculMaximal", &ParametresTir::reculMaximal},
    {"EdtInclinaisonMinimale", &ParametresTir::inclinaisonMinimale},
    {"EdtInclinaisonMaximale", &ParametresTir::inclinaisonMaximale},
};

// What each criterion aims at, in the order of ChoixCritereConception.
const QStringList TextesCriteres{QStringLiteral("au moins la banquette prévue"),
                                 QStringLiteral("au plus près de la banquette prévue")};

} // namespace

TFConceptionFront::TFConceptionFront(SessionReleve &session, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FConceptionFront"));
    setWindowTitle(QStringLiteral("Conception du front"));
    LabelFront = new QLabel(this);
    LabelFront->setObjectName(QStringLiteral("LabelFront"));
    BtnAppliquer = new QPushButton(QStringLiteral("Appliquer"), this);
    BtnAppliquer->setObjectName(QStringLiteral("BtnAppliquer"));
    TableConception = CreeTableLignes(
        this, "TableConception", QStringList(QStringLiteral("Appliquer")) << TitresConception());

    auto *haut = new QHBoxLayout;
    haut->addWidget(LabelFront);
    haut->addStretch();
    haut->addWidget(BtnAppliquer);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(creeChamps());
    // The result travels as std::any: the cast has to name exactly the type calculConceptions()
    // produces, or it throws std::bad_any_cast.
    attente_ = new AttenteCalcul(
        session_.document().calculConceptions(),
        [this](const std::any &c) { montre(std::any_cast<const ConceptionDuFront &>(c)); },
        [this](AttenteCalcul::SansFigures etat) { sansConception(etat); }, this);
    colonne->addWidget(attente_);
    colonne->addWidget(TableConception, 1);
    resize(1200, 450);

    connect(&session_.document(), &DocumentTir::resultatsChange, this,
            &TFConceptionFront::MiseAJour);
    connect(&session_.presentation(), &PresentationReleve::frontChange, this,
            &TFConceptionFront::MiseAJour);
    connect(BtnAppliquer, &QPushButton::clicked, this, &TFConceptionFront::BtnAppliquerClick);
    // remplitTable blocks the table's signals, so its own writes do not come here. Changes in
    // other columns are no choice of the user's and are left out.
    connect(TableConception, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != ColonneCoche)
            return;
        retiensCoche(item->row());
        montrePropositions();
    });
    // Another survey, other holes: the user's choices were for the one closed.
    connect(&session_.document(), &DocumentTir::etatChange, this, [this] {
        // A change of state with a survey still loaded keeps the choices.
        if (!session_.document().ReleveCharge())
            decoches_.clear();
    });
}

QWidget *TFConceptionFront::creeChamps()
{
    auto *cadre = new QWidget(this);
    auto *lignes = new QHBoxLayout(cadre);
    lignes->setContentsMargins(0, 0, 0, 0);
    // Each field gets a form of its own, which sets the fields side by side with their labels
    // instead of stacking them.
    for (const ChampCharge &c : Champs) {
        auto *grille = new QFormLayout;
        grille->addRow(DescriptionDe(c.valeur).libelleAvecUnite(),
                       new ChampParametre(c.nom, c.valeur, session_, dialogs_, cadre));
        lignes->addLayout(grille);
    }
    auto *grille = new QFormLayout;
    grille->addRow(DescriptionDe(&ParametresTir::critereConception).libelle,
                   new ChoixParametre("CBoxCritere", &ParametresTir::critereConception,
                                      TextesCriteres, session_, dialogs_, cadre));
    lignes->addLayout(grille);
    lignes->addStretch();
    return cadre;
}

// Designing takes a while on a large front: asked for only while the window is shown, made
// once per change of the blast, away from the interface.
void TFConceptionFront::MiseAJour()
{
    if (!isVisible())
        return;
    const int front = session_.presentation().frontSuivi();
    // Front 0 stands for no front. An empty design then goes through montre like any other, which
    // clears the rows, the title and the proposals drawn in the profile view.
    if (front == 0 || !session_.document().ReleveCharge()) {
        attente_->oublie();
        montre({});
        return;
    }
    attente_->demande(front);
}

void TFConceptionFront::montre(const ConceptionDuFront &c)
{
    // Undoes the disabling done by sansConception. The button is enabled even for a design without
    // rows; BtnAppliquerClick then finds nothing checked and returns.
    BtnAppliquer->setEnabled(true);
    const int front = session_.presentation().frontSuivi();
    // A copy, made before remplitTable, which takes its row count and its cells from trous_.
    trous_ = c.trous;
    // A design that cannot be made says why in the title line, not in a box at every refresh.
    LabelFront->setText(!c.erreur.isEmpty() ? c.erreur
                        : front             ? QStringLiteral("Front %1").arg(front)
                                            : QStringLiteral("Aucun front"));
    remplitTable();
    // Has to be called here: with the signals blocked during the filling, the itemChanged handler
    // does not do it.
    montrePropositions();
}

// Being made, or stopped: nothing to propose until the blast or the front changes again.
void TFConceptionFront::sansConception(AttenteCalcul::SansFigures etat)
{
    // With no rows left, montrePropositions below sends an empty set, so the profile view does not
    // keep drawing proposals of the earlier design.
    trous_.clear();
    LabelFront->setText(QStringLiteral("Front %1 : %2")
                            .arg(session_.presentation().frontSuivi())
                            .arg(attente_->texte(etat, QStringLiteral("conception en cours…"),
                                                 QStringLiteral("conception annulée"))));
    remplitTable();
    montrePropositions();
    BtnAppliquer->setEnabled(false);
}

void TFConceptionFront::remplitTable()
{
    // Setting a check state emits itemChanged. Unblocked, a hole without proposal, unchecked
    // below, would be recorded in decoches_ as if the user had unticked it, and would stay
    // unticked once a later design proposed something.
    const QSignalBlocker silence(TableConception);
    const RemplissageTable remplissage(TableConception, static_cast<int>(trous_.size()));
    for (int rang = 0; rang < TableConception->rowCount(); ++rang) {
        const ConceptionTrou &t = trous_[static_cast<size_t>(rang)];
        // The empty first cell holds the place of the check box, so the design's own cells start
        // at column 1.
        RemplitLigne(TableConception, rang,
                     QStringList(QString())
                         << CellulesConception(t, session_.document().format(), DecimalesChamps),
                     CouleurLigne(t));
        QTableWidgetItem *coche = TableConception->item(rang, ColonneCoche);
        // Without flags the box can be neither ticked nor unticked, so retiensCoche is not reached
        // by a click on a hole that has no proposal.
        coche->setFlags(t.proposition ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                                      : Qt::NoItemFlags);
        // For example, hole 3 of front 2, once unticked, is kept as {2, 3}: it comes back unticked
        // in every design until the user ticks it again.
        const bool cochee = t.proposition && !decoches_.contains({t.numeroFront, t.numeroTrou});
        coche->setCheckState(cochee ? Qt::Checked : Qt::Unchecked);
    }
}

void TFConceptionFront::retiensCoche(int rang)
{
    // `rang` has to be a row of the present table, which is also its place in trous_.
    const ConceptionTrou &t = trous_[static_cast<size_t>(rang)];
    const std::pair trou(t.numeroFront, t.numeroTrou);
    if (TableConception->item(rang, ColonneCoche)->checkState() == Qt::Checked)
        decoches_.erase(trou);
    else
        decoches_.insert(trou);
}

std::vector<ConceptionTrou> TFConceptionFront::coches() const
{
    // The table's boxes decide, not decoches_. Each entry returned has a proposal, which lets the
    // callers dereference `proposition` without testing it.
    std::vector<ConceptionTrou> coches;
    for (int rang = 0; rang < TableConception->rowCount(); ++rang) {
        const ConceptionTrou &t = trous_[static_cast<size_t>(rang)];
        if (t.proposition && TableConception->item(rang, ColonneCoche)->checkState() == Qt::Checked)
            coches.push_back(t);
    }
    return coches;
}

void TFConceptionFront::montrePropositions()
{
    PlacementsProposes propositions;
    for (const ConceptionTrou &t : coches())
        propositions.emplace(std::pair(t.numeroFront, t.numeroTrou), *t.proposition);
    session_.presentation().montrePropositions(std::move(propositions));
}

void TFConceptionFront::BtnAppliquerClick()
{
    // These are copies, so the list being applied stays whole even if trous_ is refilled while the
    // survey changes.
    const std::vector<ConceptionTrou> appliques = coches();
    if (appliques.empty())
        return;
    session_.modifieReleve(
        QStringLiteral("Conception du front"),
        [&appliques](TReleve &r) {
            // `indexProfil` is a position in ProfilTrous, not a hole number; it holds only for the
            // survey the design was made from.
            for (const ConceptionTrou &t : appliques)
                AppliquePlacement(r.ProfilTrous[t.indexProfil], *t.proposition);
        },
        dialogs_);
}

void TFConceptionFront::showEvent(QShowEvent *event)
{
    // Qt already reports the widget as visible when it delivers this event, so MiseAJour gets past
    // its isVisible() test and catches up with the changes ignored while hidden.
    QWidget::showEvent(event);
    MiseAJour();
}

// Hidden, the window proposes nothing: the profile view shows the survey alone.
void TFConceptionFront::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The pending request and the drawn proposals go, but decoches_ stays: the user's choices are
    // still there when the window is shown again.
    attente_->oublie();
    session_.presentation().montrePropositions({});
}

} // namespace talvex
