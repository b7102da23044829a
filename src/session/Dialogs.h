#pragma once

#include <QString>
#include <optional>

class QPrinter;

namespace talvex
{

inline const QString FiltreReleves = QStringLiteral("Relevés (*.rel);;Tous les fichiers (*)");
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
    // Caption "Confirmer", buttons "Oui" and "Non"; true only for "Oui".
    virtual bool confirmation(const QString &texte) = 0;
    // The same box with a third button, "Annuler" (also Escape): the user changed their mind.
    virtual Reponse question(const QString &texte) = 0;
    // The application's error box: a command stopped with this reason.
    virtual void error(const QString &texte) = 0;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> openFile() = 0;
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
};

} // namespace talvex
