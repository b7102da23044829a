/*
 * Exports the drilling plan in three stages: checks on the survey, a dialog for the choices, then
 * the file itself. ExporterPlanForation opens the dialog and returns at once; its accepted signal
 * later runs Exporte with what choix() reads from the widgets. The plan is therefore built from
 * the session as it stands on acceptance, not as it stood on opening.
 */
#include "ui/DialogueExportForation.h"

#include "geometry/IndexDuFront.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"
#include "session/SessionReleve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvex
{

namespace
{

// A name typed without a suffix gets the format's.
QString AvecSuffixe(const QString &nom, FormatForation format)
{
    // Whatever suffix was typed wins, even another format's: "plan.txt" stays as it is, while
    // "plan" gets a dot and the suffix of the format.
    if (!QFileInfo(nom).suffix().isEmpty())
        return nom;
    return nom + QLatin1Char('.') + QLatin1String(DescriptionDuFormat(format).suffixe);
}

void Exporte(SessionReleve &session, Dialogs &dialogs, const ChoixExportForation &choix,
             const Annonce &annonce)
{
    ExecuteCommande(dialogs, [&] {
        // Built before the save dialog, so a plan that throws ends the command before a file name
        // is asked for.
        const PlanForation plan = PlanDeForation(session.document().contexte(), choix.front);
        const auto nom = dialogs.saveFileTypes(DescriptionDuFormat(choix.format).filtre);
        if (!nom)
            return;
        const QString fichier = AvecSuffixe(*nom, choix.format);
        ExportForation(fichier, plan, choix.format, choix.nordEnX);
        annonce(QStringLiteral("Plan de foration exporté dans %1")
                    .arg(QDir::toNativeSeparators(fichier)));
        // Told last, once the file is written: a missing georeference does not stop the export.
        if (!plan.georeference.definie)
            dialogs.message(AvisSansGeoreference());
    });
}

} // namespace

DialogueExportForation::DialogueExportForation(const std::vector<int> &fronts,
                                               std::optional<int> frontCourant, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgExportForation"));
    setWindowTitle(QStringLiteral("Exporter le plan de foration"));
    CBoxFormat = new QComboBox(this);
    CBoxFormat->setObjectName(QStringLiteral("CBoxFormat"));
    // The format travels as the entry's data, so choix() does not depend on the order of the list.
    for (const DescriptionFormatForation &d : FormatsForation())
        CBoxFormat->addItem(d.libelle, static_cast<int>(d.format));
    CBoxFrontExport = new QComboBox(this);
    CBoxFrontExport->setObjectName(QStringLiteral("CBoxFrontExport"));
    // Must stay at index 0, without data: choix() takes any later index for a single front.
    CBoxFrontExport->addItem(QStringLiteral("Tous les fronts"));
    for (const int front : fronts) {
        CBoxFrontExport->addItem(QStringLiteral("Front %1").arg(front), front);
        // An empty frontCourant equals no front, which leaves "Tous les fronts" selected. With
        // fronts 2 and 5 and 5 current, index 2 is selected.
        if (front == frontCourant)
            CBoxFrontExport->setCurrentIndex(CBoxFrontExport->count() - 1);
    }
    ChkNordEnX =
        new QCheckBox(QStringLiteral("Nord en X (foreuses qui lisent le nord en X)"), this);
    ChkNordEnX->setObjectName(QStringLiteral("ChkNordEnX"));
    // Disabling the box keeps its tick, which is back in force when IREDES is chosen again.
    auto iredes = [this] { ChkNordEnX->setEnabled(choix().format == FormatForation::Iredes); };
    connect(CBoxFormat, &QComboBox::currentIndexChanged, this, iredes);

    auto *grille = new QFormLayout;
    grille->addRow(QStringLiteral("Format"), CBoxFormat);
    grille->addRow(QStringLiteral("Front"), CBoxFrontExport);
    grille->addRow(QString(), ChkNordEnX);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Exporter…"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(grille);
    colonne->addWidget(boutons);
}

ChoixExportForation DialogueExportForation::choix() const
{
    ChoixExportForation c;
    c.format = static_cast<FormatForation>(CBoxFormat->currentData().toInt());
    if (CBoxFrontExport->currentIndex() > 0)
        c.front = CBoxFrontExport->currentData().toInt();
    // The format is tested too, since a disabled box may still be ticked.
    c.nordEnX = c.format == FormatForation::Iredes && ChkNordEnX->isChecked();
    return c;
}

void ExporterPlanForation(QWidget *parent, SessionReleve &session, Dialogs &dialogs,
                          const Annonce &annonce)
{
    if (!session.document().ReleveCharge()) {
        dialogs.message(MessagesPrincipale::M4);
        return;
    }
    const std::vector<int> fronts = FrontsDuReleve(*session.document().Releve());
    if (fronts.empty()) {
        dialogs.message(MessageReleveSansTrou());
        return;
    }
    const int courant = session.presentation().frontSuivi();
    // A followed front of 0 means none, and is passed as an empty optional.
    auto *dialogue = new DialogueExportForation(
        fronts, courant != 0 ? std::optional(courant) : std::nullopt, parent);
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    // Runs after this function has returned: `annonce` is copied for that reason, while the
    // session and the dialogs, held by reference, must outlive the dialog.
    QObject::connect(dialogue, &QDialog::accepted, dialogue,
                     [dialogue, &session, &dialogs, annonce] {
                         Exporte(session, dialogs, dialogue->choix(), annonce);
                     });
    dialogue->open();
}

} // namespace talvex
