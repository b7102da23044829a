/*
 * Shows the firing sequence of the front followed in the main window and prints it. A change of
 * results or of front ends in MiseAJour, which has calcule fill sequence_ or give a reason, then
 * remplitTable turn sequence_ into rows and the text below them. Printing reuses sequence_ and
 * front_ as last refreshed and works nothing out again. Refreshes are skipped while the window is
 * hidden, so showEvent runs one itself.
 */
#include "ui/TFSequenceTir.h"

#include "format/ErreurConversion.h"
#include "print/PageSequenceTir.h"
#include "printjob/TravailImpression.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"
#include "session/SessionReleve.h"
#include "tir/SurpressionAir.h"
#include "tir/TextesSequence.h"
#include "tir/Vibration.h"
#include "ui/ChampParametre.h"
#include "ui/ChampsCharge.h"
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

TFSequenceTir::TFSequenceTir(SessionReleve &session, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FSequenceTir"));
    setWindowTitle(QStringLiteral("Séquence de tir"));
    creeControles();
    // Connected once the controls exist, since MiseAJour writes into the labels and the table.
    connect(&session_.document(), &DocumentTir::resultatsChange, this, &TFSequenceTir::MiseAJour);
    connect(&session_.presentation(), &PresentationReleve::frontChange, this,
            &TFSequenceTir::MiseAJour);
}

void TFSequenceTir::creeControles()
{
    LabelFront = new QLabel(this);
    LabelFront->setObjectName(QStringLiteral("LabelFront"));
    LabelChargeParRetard = new QLabel(this);
    LabelChargeParRetard->setObjectName(QStringLiteral("LabelChargeParRetard"));
    LabelChargeParRetard->setWordWrap(true);
    TableSequence = CreeTableLignes(this, "TableSequence", TitresSequence());
    auto *imprimer = new QPushButton(QStringLiteral("Imprimer la séquence…"), this);
    imprimer->setObjectName(QStringLiteral("BtnImprimerSequence"));
    connect(imprimer, &QPushButton::clicked, this, &TFSequenceTir::BtnImprimerSequenceClick);
    auto *haut = new QHBoxLayout;
    haut->addWidget(LabelFront);
    haut->addStretch();
    haut->addWidget(imprimer);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    auto *champs = new QHBoxLayout;
    champs->addWidget(creeChamps("Rangées, charges et retards", ChampsSequence()), 0, Qt::AlignTop);
    champs->addWidget(creeChamps("Vibrations et surpression (lois de site)", ChampsVibration()), 0,
                      Qt::AlignTop);
    champs->addStretch();
    colonne->addLayout(champs);
    colonne->addWidget(TableSequence, 1);
    colonne->addWidget(LabelChargeParRetard);
    resize(900, 600);
}

QWidget *TFSequenceTir::creeChamps(const char *titre, const std::vector<ChampCharge> &champs)
{
    // The titles come as UTF-8 bytes because they carry accents, as in "Rangées"; reading them as
    // Latin-1 would garble them.
    auto *cadre = new QGroupBox(QString::fromUtf8(titre), this);
    auto *grille = new QFormLayout(cadre);
    for (const ChampCharge &c : champs)
        grille->addRow(DescriptionDe(c.valeur).libelleAvecUnite(),
                       new ChampParametre(c.nom, c.valeur, session_, dialogs_, cadre));
    return cadre;
}

// Closed, the window is only hidden: it works the sequence out again when shown.
void TFSequenceTir::MiseAJour()
{
    // Leaves front_ and sequence_ as they were at the last refresh; showEvent brings them up to
    // date.
    if (!isVisible())
        return;
    front_ = session_.presentation().frontSuivi();
    const QString raison = calcule();
    // A reason takes the place of the front's number: front 3 refused shows only the reason, front
    // 3 worked out shows "Front 3", and front 0 shows "Aucun front". BtnImprimerSequenceClick
    // reuses this text as its message.
    LabelFront->setText(!raison.isEmpty() ? raison
                        : front_          ? QStringLiteral("Front %1").arg(front_)
                                          : QStringLiteral("Aucun front"));
    remplitTable();
}

// Clears the old sequence first, so a refusal leaves sequence_ empty rather than showing another
// front's rows. An empty return means either success or no front to work on; front_ tells the two
// apart.
QString TFSequenceTir::calcule()
{
    sequence_.clear();
    const DocumentTir &d = session_.document();
    if (front_ == 0 || !d.ReleveCharge())
        return {};
    try {
        sequence_ = SequencesDuReleve(d.contexte(), ParametresChargeDe(d.parametres()), front_);
    } catch (const ErreurConversion &e) {
        return e.message();
    }
    return {};
}

void TFSequenceTir::remplitTable()
{
    const DocumentTir &d = session_.document();
    const FormatSettings &f = d.format();
    std::vector<QStringList> lignes;
    for (const SequenceTir &s : sequence_) {
        const std::vector<QStringList> duFront = LignesSequence(s, f);
        // The rows of the sequences follow one another: with 12 rows then 8, the second sequence
        // starts at row 12 of 20.
        lignes.insert(lignes.end(), duFront.begin(), duFront.end());
    }
    {
        // The loop indexes lignes by the table's own row count, so the two must agree. The block
        // ends this object before the window is resized for the table.
        const RemplissageTable remplissage(TableSequence, static_cast<int>(lignes.size()));
        for (int rang = 0; rang < TableSequence->rowCount(); ++rang)
            RemplitLigne(TableSequence, rang, lignes[static_cast<std::size_t>(rang)],
                         QColor(Qt::black));
    }
    QStringList textes;
    if (!sequence_.empty()) {
        const ParametresTir &p = d.parametres();
        const EstimationVibration v = EstimeVibration(sequence_, p);
        // The charge-per-delay line takes the place of the first vibration text, which mid(1)
        // drops. With no instantaneous charge the overpressure is estimated from 0.
        textes << TexteChargeParRetard(sequence_.front(), f) << TextesVibration(v, p, f).mid(1)
               << TextesSurpression(EstimeSurpression(v.chargeInstantanee.value_or(0), p), p, f);
    }
    // With no sequence the list is empty, and joining it wipes the text left by the previous
    // front.
    LabelChargeParRetard->setText(textes.join(QLatin1Char('\n')));
    AgranditPourTable(this, TableSequence);
}

void TFSequenceTir::BtnImprimerSequenceClick()
{
    ExecuteCommande(dialogs_, [this] {
        const DocumentTir &d = session_.document();
        // Without a survey there is nothing for d.Releve() to give the page, so this is tested
        // before the sequence. The sequence test in turn protects the sequence_.front() used when
        // printing.
        if (!d.ReleveCharge())
            return dialogs_.message(MessagesPrincipale::M4);
        if (sequence_.empty())
            return dialogs_.message(LabelFront->text());
        QPrinter imprimante(QPrinter::HighResolution);
        if (!dialogs_.printSetup(imprimante))
            return;
        ImprimeTravail(imprimante, [this, &d](Page &page) {
            ImprimePageSequence(page, *d.Releve(), front_, sequence_.front(), d.parametres(),
                                d.format());
        });
    });
}

void TFSequenceTir::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt already counts the widget as visible when it delivers this event, so the isVisible() test
    // in MiseAJour lets the refresh through.
    session_.presentation().montreSequence(true);
    MiseAJour();
}

// Hidden, the top view draws the front as before.
void TFSequenceTir::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    session_.presentation().montreSequence(false);
}

} // namespace talvex
