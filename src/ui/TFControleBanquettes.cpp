/*
 * Lists the burden check of the followed front's holes, coloured by verdict, and exports the check
 * as CSV. A change of results or front, or showing the window, runs MiseAJour, which asks attente_
 * for the results or, without a survey, reads those the document holds. Every path, sansControle
 * included, ends in remplitTable, the one place where lignes_ is rewritten. Table rows and lignes_
 * share the same order, which a double click relies on to find its hole.
 */
#include "ui/TFControleBanquettes.h"

#include "canvas/Canvas.h"
#include "files/TexteControle.h"
#include "format/NombreTexte.h"
#include "painter/PainterCanvas.h"
#include "rapports/ExportControleCsv.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"
#include "session/SessionReleve.h"
#include "ui/ChampParametre.h"
#include "ui/TableLignes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace talvex
{

namespace
{

// The colours of the profile view's burden labels, $00BBGGRR.
QColor CouleurEtat(EtatBanquette etat)
{
    // There is no default: a state left out of the switch comes out black, like SansMinimum, and
    // not red.
    switch (etat) {
    case EtatBanquette::Conforme:
        return EnQColor(clGreen);
    case EtatBanquette::BanquetteFaible:
    case EtatBanquette::HorsMassif:
    case EtatBanquette::NonCalculable:
    case EtatBanquette::NonCouverte:
        return EnQColor(clRed);
    case EtatBanquette::SansMinimum:
        break;
    }
    return QColor(Qt::black); // nothing measured: neither verdict
}

} // namespace

TFControleBanquettes::TFControleBanquettes(SessionReleve &session, Dialogs &dialogs,
                                           QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FControleBanquettes"));
    setWindowTitle(QStringLiteral("Contrôle des banquettes"));
    // Has to come before the connections: BtnExporterCsv and TableControle are null until it has
    // run.
    creeControles();
    connect(&session_.document(), &DocumentTir::resultatsChange, this,
            &TFControleBanquettes::MiseAJour);
    connect(&session_.presentation(), &PresentationReleve::frontChange, this,
            &TFControleBanquettes::MiseAJour);
    connect(BtnExporterCsv, &QPushButton::clicked, this,
            &TFControleBanquettes::BtnExporterCsvClick);
    connect(TableControle, &QTableWidget::cellDoubleClicked, this,
            [this](int rang, int) { ligneDoubleClic(rang); });
}

void TFControleBanquettes::creeControles()
{
    LabelFront = new QLabel(this);
    LabelFront->setObjectName(QStringLiteral("LabelFront"));
    // Both fields edit the blast's own parameters, not values of this window;
    // ParametresTir::bourrage is also the one edited in the front design window.
    EdtSeuil = new ChampParametre("EdtSeuil", &ParametresTir::seuil, session_, dialogs_, this);
    EdtBourrage =
        new ChampParametre("EdtBourrage", &ParametresTir::bourrage, session_, dialogs_, this);
    BtnExporterCsv = new QPushButton(QStringLiteral("Exporter CSV…"), this);
    BtnExporterCsv->setObjectName(QStringLiteral("BtnExporterCsv"));

    auto *haut = new QHBoxLayout;
    haut->addWidget(LabelFront);
    haut->addSpacing(20);
    haut->addWidget(new QLabel(DescriptionDe(&ParametresTir::seuil).libelleAvecUnite(), this));
    haut->addWidget(EdtSeuil);
    haut->addWidget(new QLabel(DescriptionDe(&ParametresTir::bourrage).libelleAvecUnite(), this));
    haut->addWidget(EdtBourrage);
    haut->addStretch();
    haut->addWidget(BtnExporterCsv);

    QStringList titres;
    // Titles and units are two lists read in step: UnitesControle() needs an entry for each title.
    for (qsizetype i = 0; i < TitresControle().size(); ++i)
        titres << TitreAvecUnite(TitresControle()[i], UnitesControle()[i]);
    // These columns have to stay last, since remplitTable finds them by counting back from the end
    // of the table.
    for (const QString &titre : TitresEcartScan())
        titres << TitreAvecUnite(titre, QStringLiteral("m"));
    TableControle = CreeTableLignes(this, "TableControle", titres);

    // The cast has to name the type calculResultats() hands over, or std::any_cast throws.
    attente_ = new AttenteCalcul(
        session_.document().calculResultats(),
        [this](const std::any &r) { remplitTable(std::any_cast<const ResultatsTir &>(r)); },
        [this](AttenteCalcul::SansFigures etat) { sansControle(etat); }, this);

    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(attente_);
    colonne->addWidget(TableControle);
    resize(800, 400);
}

// Closed, the window is only hidden: it reads the results again when shown.
void TFControleBanquettes::MiseAJour()
{
    if (!isVisible())
        return;
    // The request names no front: remplitTable picks the rows of the followed front out of the
    // results.
    if (session_.document().ReleveCharge())
        attente_->demande(0);
    else
        remplitTable(session_.document().resultats());
}

void TFControleBanquettes::sansControle(AttenteCalcul::SansFigures etat)
{
    // Results holding nothing but an error text: remplitTable then empties the table and shows
    // that text as the title, so the figures of an earlier check do not stay up.
    ResultatsTir aucun;
    aucun.erreurControle = QStringLiteral("Front %1 : %2")
                               .arg(session_.presentation().frontSuivi())
                               .arg(attente_->texte(etat, QStringLiteral("contrôle en cours…"),
                                                    QStringLiteral("contrôle annulé")));
    remplitTable(aucun);
}

void TFControleBanquettes::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    MiseAJour();
}

void TFControleBanquettes::remplitTable(const ResultatsTir &r)
{
    const int numeroFront = session_.presentation().frontSuivi();
    // An error takes precedence over the front's number; front 0 means that none is followed.
    LabelFront->setText(!r.erreurControle.isEmpty() ? r.erreurControle
                        : numeroFront               ? QStringLiteral("Front %1").arg(numeroFront)
                                                    : QStringLiteral("Aucun front"));
    // Kept as a copy because `r` may be short-lived, as the local results of sansControle are.
    // Front 0 gives no rows.
    lignes_ = numeroFront ? r.controleDuFront(numeroFront) : std::vector<LigneControle>{};
    const FormatSettings &f = session_.document().format();
    // Added behind the title chosen above, so that the front's number or the error stays readable.
    if (const QString alerte = AlerteEcartScan(lignes_, f); !alerte.isEmpty())
        LabelFront->setText(LabelFront->text() + QStringLiteral(" — ") + alerte);
    // The columns against the scan only while one is associated.
    const int colonnesScan = static_cast<int>(TitresEcartScan().size());
    // With 10 columns of which the last 2 concern the scan, c = 0 and 1 give columns 8 and 9.
    for (int c = 0; c < colonnesScan; ++c)
        TableControle->setColumnHidden(TableControle->columnCount() - colonnesScan + c,
                                       !session_.document().scan());
    {
        // The braces end `remplissage` before AgranditPourTable fits the window to the finished
        // table.
        const RemplissageTable remplissage(TableControle, static_cast<int>(lignes_.size()));
        for (int rang = 0; rang < static_cast<int>(lignes_.size()); ++rang) {
            const LigneControle &ligne = lignes_[static_cast<size_t>(rang)];
            RemplitLigne(TableControle, rang,
                         CellulesControle(ligne, f) << CellulesEcartScan(ligne, f),
                         CouleurEtat(ligne.etat));
        }
    }
    AgranditPourTable(this, TableControle);
}

void TFControleBanquettes::ligneDoubleClic(int rang)
{
    // `rang` is the table's row; at() throws if lignes_ has no such entry.
    const LigneControle &ligne = lignes_.at(static_cast<size_t>(rang));
    session_.ChoisitProfil(ligne.numeroFront, ligne.numeroTrou, dialogs_);
}

void TFControleBanquettes::BtnExporterCsvClick()
{
    ExecuteCommande(dialogs_, [this] {
        // Besides telling the user, this test guards the dereference of Releve() below.
        if (!session_.document().ReleveCharge()) {
            dialogs_.message(MessagesPrincipale::M4);
            return;
        }
        const auto nom = dialogs_.saveFileTypes(FiltreCsv);
        // The document's whole `controle` is written, not lignes_, so the file is not limited to
        // the rows shown. A cancelled dialog gives no name, and nothing is written.
        if (nom)
            ExportControleCsv(*nom, *session_.document().Releve(),
                              session_.document().resultats().controle,
                              session_.document().format());
    });
}

} // namespace talvex
