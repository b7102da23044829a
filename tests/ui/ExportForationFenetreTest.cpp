/*
 * Drives two dialogs of the main window, the georeference entry and the drilling plan export, as a
 * user would: menu command, fields, Ok. Results are then read from the document, the undo menu or
 * the files written in the test's own folder. Messages and file choices go through the scripted
 * dialogs, so a file name is queued before the click that asks for it. Each expectation on pris()
 * counts on receiving only what was logged since the previous call.
 */
#include "FenetreEssai.h"

#include "rapports/PlanForation.h"
#include "session/MessagesPrincipale.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>

namespace talvex
{

namespace
{

// A file that can't be opened is reported by name but doesn't stop the test: the result is then
// empty and the content checks fail too. Without the text flag, line ends arrive as written, which
// the CRLF count needs.
QByteArray octets(const QString &nom)
{
    QFile fichier(nom);
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom.toStdString();
    return fichier.readAll();
}

class ExportForation : public FenetreEssai
{
protected:
    // The one shown: one closed before is only deleted once the event loop turns.
    QDialog *dialogue(const char *nom) const
    {
        for (QDialog *d : fenetre->findChildren<QDialog *>(QString::fromLatin1(nom)))
            if (d->isVisible())
                return d;
        // This failure doesn't end the test, so callers assert on the pointer before using it.
        ADD_FAILURE() << nom << " not shown";
        return nullptr;
    }
    // The lookup matches the class W as well as the object name, so a control changed to an
    // unrelated class is reported as missing.
    template <typename W> static W *dans(QDialog *d, const char *nom)
    {
        auto *w = d->findChild<W *>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    static void ok(QDialog *d)
    {
        d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }
};

} // namespace

// The four values in one undoable step; a value out of its range is refused by name with its
// range, and the dialog stays for it to be corrected.
TEST_F(ExportForation, GeoreferenceEnUneEtape)
{
    ouvreEssai();
    action("Georeference1")->trigger();
    QDialog *d = dialogue("DlgGeoreference");
    ASSERT_NE(d, nullptr);
    // Comma here and point in the next field: both separators must be accepted in the same entry.
    dans<QLineEdit>(d, "EdtEst")->setText(QStringLiteral("1000,5"));
    dans<QLineEdit>(d, "EdtNord")->setText(QStringLiteral("5000.25"));
    dans<QLineEdit>(d, "EdtAltitude")->setText(QStringLiteral("200"));
    dans<QLineEdit>(d, "EdtGisement")->setText(QStringLiteral("400"));
    ok(d);
    EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("error: Gisement de l'angle 0 (°) : "
                                                          "'400' doit être compris entre 0 et "
                                                          "360° (exclu)")}));
    EXPECT_TRUE(d->isVisible());
    // Three of the four values were valid, yet none was applied: the refusal is all or nothing.
    EXPECT_FALSE(session().document().parametres().georeference());

    dans<QLineEdit>(d, "EdtGisement")->setText(QStringLiteral("237,5"));
    ok(d);
    EXPECT_TRUE(dialogs.pris().isEmpty());
    EXPECT_FALSE(d->isVisible());
    const ParametresTir &p = session().document().parametres();
    // Exact comparison holds because 1000.5, 5000.25 and 237.5 have exact binary forms.
    EXPECT_EQ(p.est, 1000.5);
    EXPECT_EQ(p.nord, 5000.25);
    EXPECT_EQ(p.altitude, 200);
    EXPECT_EQ(p.gisement, 237.5);
    EXPECT_TRUE(fenetre->windowTitle().contains(QLatin1Char('*')));
    EXPECT_EQ(action("Annuler1")->text(), QStringLiteral("&Annuler Géoréférence"));

    // One undo removes the four values and leaves nothing more to undo, which proves they made a
    // single step.
    action("Annuler1")->trigger();
    EXPECT_FALSE(session().document().parametres().georeference());
    EXPECT_FALSE(action("Annuler1")->isEnabled());

    // Shown again with the values held, either separator read back in the system's.
    action("Retablir1")->trigger();
    action("Georeference1")->trigger();
    QDialog *encore = dialogue("DlgGeoreference");
    ASSERT_NE(encore, nullptr);
    EXPECT_EQ(dans<QLineEdit>(encore, "EdtEst")->text(), QStringLiteral("1000,5"));
    EXPECT_EQ(dans<QLineEdit>(encore, "EdtGisement")->text(), QStringLiteral("237,5"));
}

TEST_F(ExportForation, FormatFrontPuisFichier)
{
    // With no survey open, the command only gives a message.
    action("ExporterForation1")->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList({"message: " + MessagesPrincipale::M4}));

    // Two holes on front 1 and one on front 2, so that exporting one front and exporting all give
    // different counts.
    ouvreEssai({{1, 1}, {1, 2}, {2, 3}});
    action("ExporterForation1")->trigger();
    QDialog *d = dialogue("DlgExportForation");
    ASSERT_NE(d, nullptr);
    auto *format = dans<QComboBox>(d, "CBoxFormat");
    auto *front = dans<QComboBox>(d, "CBoxFrontExport");
    // The front shown in the window comes first.
    EXPECT_EQ(front->currentText(), QStringLiteral("Front 1"));
    // Fronts 1 and 2, plus the entry for all fronts at index 0, chosen further down.
    EXPECT_EQ(front->count(), 3);
    format->setCurrentIndex(format->findText(QStringLiteral("CSV de navigation de foreuse")));
    EXPECT_FALSE(dans<QCheckBox>(d, "ChkNordEnX")->isEnabled());
    // A name without suffix gets the format's.
    dialogs.fichiers.push_back(dossier.filePath(QStringLiteral("plan")));
    ok(d);
    EXPECT_EQ(dialogs.pris(), QStringList({"save", "message: " + AvisSansGeoreference()}));
    const QByteArray csv = octets(dossier.filePath(QStringLiteral("plan.csv")));
    EXPECT_TRUE(csv.startsWith("Nom,X,Y,Z,"));
    // One header line and the two holes of front 1.
    EXPECT_EQ(csv.count("\r\n"), 3) << csv.toStdString();

    // Every front, with a georeference: no note.
    ParametresTir p = session().document().parametres();
    // The bearing alone is enough for the note to disappear.
    p.gisement = 90;
    session().document().modifieParametres(QStringLiteral("Géoréférence"), p);
    action("ExporterForation1")->trigger();
    d = dialogue("DlgExportForation");
    ASSERT_NE(d, nullptr);
    dans<QComboBox>(d, "CBoxFrontExport")->setCurrentIndex(0);
    dialogs.fichiers.push_back(dossier.filePath(QStringLiteral("plan.xml")));
    ok(d);
    EXPECT_EQ(dialogs.pris(), QStringList({"save"}));
    // Three holes, 2 + 1 over both fronts, where the CSV held only the two of front 1.
    EXPECT_TRUE(octets(dossier.filePath(QStringLiteral("plan.xml")))
                    .contains("<NumberOfHoles>3</NumberOfHoles>"));
}

} // namespace talvex
