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
#include <QProgressBar>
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
    colonne->addWidget(creeAttente());
    colonne->addWidget(TableConception, 1);
    resize(1200, 450);

    connect(&session_.document(), &DocumentTir::resultatsChange, this,
            &TFConceptionFront::MiseAJour);
    connect(&session_.presentation(), &PresentationReleve::frontChange, this,
            &TFConceptionFront::MiseAJour);
    connect(BtnAppliquer, &QPushButton::clicked, this, &TFConceptionFront::BtnAppliquerClick);
    connect(&travail_, &ConceptionEnFond::termine, this, &TFConceptionFront::conceptionTerminee);
    connect(&travail_, &ConceptionEnFond::avance, this, [this](int faits, int total) {
        BarreConception->setRange(0, total);
        BarreConception->setValue(faits);
    });
    connect(BtnAnnulerConception, &QPushButton::clicked, this, &TFConceptionFront::annule);
    connect(TableConception, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != ColonneCoche)
            return;
        retiensCoche(item->row());
        montrePropositions();
    });
    // Another survey, other holes: the user's choices were for the one closed.
    connect(&session_.document(), &DocumentTir::etatChange, this, [this] {
        if (!session_.document().ReleveCharge())
            decoches_.clear();
    });
}

QWidget *TFConceptionFront::creeChamps()
{
    auto *cadre = new QWidget(this);
    auto *lignes = new QHBoxLayout(cadre);
    lignes->setContentsMargins(0, 0, 0, 0);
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

QWidget *TFConceptionFront::creeAttente()
{
    auto *cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("CadreAttente"));
    auto *ligne = new QHBoxLayout(cadre);
    ligne->setContentsMargins(0, 0, 0, 0);
    BarreConception = new QProgressBar(cadre);
    BarreConception->setObjectName(QStringLiteral("BarreConception"));
    BtnAnnulerConception = new QPushButton(QStringLiteral("Annuler"), cadre);
    BtnAnnulerConception->setObjectName(QStringLiteral("BtnAnnulerConception"));
    ligne->addWidget(BarreConception, 1);
    ligne->addWidget(BtnAnnulerConception);
    cadre->hide();
    return cadre;
}

// What the window waits for a design before showing its progress instead: it must answer.
constexpr int AttenteMaximaleMs = 100;

// Designing takes a while on a large front: asked for only while the window is shown, made
// once per change of the blast, away from the interface when it takes long.
void TFConceptionFront::MiseAJour()
{
    if (!isVisible())
        return;
    travail_.arrete();
    const int front = session_.presentation().frontSuivi();
    const DocumentTir &document = session_.document();
    if (front == 0 || !document.ReleveCharge()) {
        montre({});
        return;
    }
    if (const ConceptionDuFront *connue = document.conceptionConnue(front)) {
        montre(*connue);
        return;
    }
    const quint64 version = document.version();
    travail_.lance(document, front);
    if (auto faite = travail_.attend(AttenteMaximaleMs)) {
        conceptionTerminee(front, version, *faite);
        return;
    }
    trous_.clear();
    LabelFront->setText(QStringLiteral("Front %1 : conception en cours…").arg(front));
    remplitTable();
    montrePropositions();
    BarreConception->setRange(0, 0);
    BtnAppliquer->setEnabled(false);
    BarreConception->parentWidget()->show();
}

void TFConceptionFront::conceptionTerminee(int front, quint64 version, const ConceptionDuFront &c)
{
    session_.document().conserveConception(front, c, version);
    if (front == session_.presentation().frontSuivi() && version == session_.document().version())
        montre(c);
}

void TFConceptionFront::montre(const ConceptionDuFront &c)
{
    BarreConception->parentWidget()->hide();
    BtnAppliquer->setEnabled(true);
    const int front = session_.presentation().frontSuivi();
    trous_ = c.trous;
    // A design that cannot be made says why in the title line, not in a box at every refresh.
    LabelFront->setText(!c.erreur.isEmpty() ? c.erreur
                        : front             ? QStringLiteral("Front %1").arg(front)
                                            : QStringLiteral("Aucun front"));
    remplitTable();
    montrePropositions();
}

// Stopped, the design shows nothing until the blast or the front changes again.
void TFConceptionFront::annule()
{
    travail_.arrete();
    BarreConception->parentWidget()->hide();
    LabelFront->setText(
        QStringLiteral("Front %1 : conception annulée").arg(session_.presentation().frontSuivi()));
}

void TFConceptionFront::remplitTable()
{
    const QSignalBlocker silence(TableConception);
    const RemplissageTable remplissage(TableConception, static_cast<int>(trous_.size()));
    for (int rang = 0; rang < TableConception->rowCount(); ++rang) {
        const ConceptionTrou &t = trous_[static_cast<size_t>(rang)];
        RemplitLigne(TableConception, rang,
                     QStringList(QString())
                         << CellulesConception(t, session_.document().format(), DecimalesChamps),
                     CouleurLigne(t));
        QTableWidgetItem *coche = TableConception->item(rang, ColonneCoche);
        coche->setFlags(t.proposition ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                                      : Qt::NoItemFlags);
        const bool cochee = t.proposition && !decoches_.contains({t.numeroFront, t.numeroTrou});
        coche->setCheckState(cochee ? Qt::Checked : Qt::Unchecked);
    }
}

void TFConceptionFront::retiensCoche(int rang)
{
    const ConceptionTrou &t = trous_[static_cast<size_t>(rang)];
    const std::pair trou(t.numeroFront, t.numeroTrou);
    if (TableConception->item(rang, ColonneCoche)->checkState() == Qt::Checked)
        decoches_.erase(trou);
    else
        decoches_.insert(trou);
}

std::vector<ConceptionTrou> TFConceptionFront::coches() const
{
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
    const std::vector<ConceptionTrou> appliques = coches();
    if (appliques.empty())
        return;
    session_.modifieReleve(
        QStringLiteral("Conception du front"),
        [&appliques](TReleve &r) {
            for (const ConceptionTrou &t : appliques)
                AppliquePlacement(r.ProfilTrous[t.indexProfil], *t.proposition);
        },
        dialogs_);
}

void TFConceptionFront::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    MiseAJour();
}

// Hidden, the window proposes nothing: the profile view shows the survey alone.
void TFConceptionFront::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    travail_.arrete();
    session_.presentation().montrePropositions({});
}

} // namespace talvex
