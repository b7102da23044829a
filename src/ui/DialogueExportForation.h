#pragma once

#include "rapports/ExportForation.h"

#include <QDialog>
#include <functional>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;

namespace talvex
{

class Dialogs;
class SessionReleve;

// What the user chose to export.
struct ChoixExportForation {
    FormatForation format = FormatForation::Iredes;
    std::optional<int> front; // none: every front
    bool nordEnX = false;
};

// "Exporter le plan de foration…": the format, the front (or every front, the one chosen in
// the main window first) and, for IREDES, the northing in X.
class DialogueExportForation : public QDialog
{
    Q_OBJECT
public:
    DialogueExportForation(const std::vector<int> &fronts, std::optional<int> frontCourant,
                           QWidget *parent);

    ChoixExportForation choix() const;

private:
    QComboBox *CBoxFormat = nullptr;
    QComboBox *CBoxFrontExport = nullptr;
    QCheckBox *ChkNordEnX = nullptr;
};

// Where a command tells what it wrote (the main window's status bar).
using Annonce = std::function<void(const QString &)>;

// The whole command: refused without a survey or a hole; otherwise the dialog over `parent`,
// then the save dialog and the file, told to `annonce`, and the note when there is no
// georeference.
void ExporterPlanForation(QWidget *parent, SessionReleve &session, Dialogs &dialogs,
                          const Annonce &annonce);

} // namespace talvex
