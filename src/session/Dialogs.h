#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QPrintPreviewDialog;

namespace talvex
{

inline const QString FiltreReleves =
    QStringLiteral("Relevés Talvex (*.rel);;Tous les fichiers (*)");
// What "Ouvrir relevé" reads: survey files and the instrument's texts.
inline const QString FiltreOuverture =
    QStringLiteral("Relevés Talvex (*.rel);;Textes de l'appareil (*.txt);;Tous les fichiers (*)");
inline const QString FiltreForages =
    QStringLiteral("Forages (*.forages.csv *.csv);;Tous les fichiers (*)");
inline const QString FiltreScans =
    QStringLiteral("Scans de la face (*.las *.ply *.xyz *.pts *.csv *.txt *.obj *.dxf);;"
                   "Tous les fichiers (*)");
inline const QString FiltreCsv = QStringLiteral("Fichiers CSV (*.csv);;Tous les fichiers (*)");

// The answer to a question that may also be called off.
enum class Reponse { Oui, Non, Annuler };

// Every box and dialog a command may show goes through here, so that tests answer them
// without a modal loop and the commands never touch a widget class of their own.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The text, one OK button, the application title as caption.
    virtual void message(const QString &texte) = 0;
    // A message that asks nothing and holds nothing up (what came with a survey): shown
    // without waiting for it to be closed. By default, as a message.
    virtual void annonce(const QString &texte) { message(texte); }
    // Caption "Confirmer", buttons "Oui" and "Non"; true only for "Oui".
    virtual bool confirmation(const QString &texte) = 0;
    // The same box with a third button, "Annuler" (also Escape): the user changed their mind.
    virtual Reponse question(const QString &texte) = 0;
    // The application's error box: a command stopped with this reason.
    virtual void error(const QString &texte) = 0;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> openFile() = 0;
    // The same dialog showing kinds of file first (`filtres` as for saveFileTypes).
    virtual std::optional<QString> openFileTypes(const QString &filtres)
    {
        (void)filtres;
        return openFile();
    }
    // The standard save dialog, which asks before replacing an existing file.
    virtual std::optional<QString> saveFile() = 0;
    // The same dialog offering other kinds of file (`filtres` in QFileDialog's form, e.g.
    // FiltreCsv); a dialog that makes no difference between kinds answers as saveFile.
    virtual std::optional<QString> saveFileTypes(const QString &filtres)
    {
        (void)filtres;
        return saveFile();
    }
    virtual bool printSetup(QPrinter &printer) = 0;
    // The preview of a print command; `apercu` draws its pages when its paintRequested
    // signal asks for them. Dialogs that show no window close it at once.
    virtual void printPreview(QPrintPreviewDialog &apercu) { (void)apercu; }
    // "À propos de Talvex": the text under that caption.
    virtual void about(const QString &texte) { (void)texte; }
};

} // namespace talvex
