#pragma once

#include "format/FormatSettings.h"
#include "session/Dialogs.h"

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace talvex
{

class Page;
class SessionReleve;

// What the main window prints: the view shown, the chosen front's table, its four-profile
// pages, its blast report.
enum class Impression { Vue, Tableau, Profils, Rapport };

// The main window's print commands, through the print dialog or in the preview window. What
// is printed is read from the session beforehand, so that a bad number leaves no job behind.
class ImpressionsPrincipale
{
public:
    // `fenetre` owns the preview window; `annonce` is told what was printed, and where.
    ImpressionsPrincipale(const SessionReleve &session, Dialogs &dialogs, QWidget *fenetre,
                          std::function<void(const QString &)> annonce);
    ~ImpressionsPrincipale();

    void imprime(Impression quoi);
    // "Aperçu avant impression…": the pages the command would print, in the preview window.
    void apercu(Impression quoi);

private:
    // A print command's pages, drawn on the printer given.
    using Travail = std::function<void(QPrinter &)>;

    Travail travail(Impression quoi) const;
    // The printer, and the print dialog; false when the user cancelled it.
    bool choisitImprimante(Impression quoi);
    void nommeDocument(Impression quoi);
    // The pages drawn on the printer chosen, and told.
    void imprimeSur(const Travail &pages, Impression quoi);
    // The view shown, as "Imprimer" prints it; nothing when no view is shown, a message and
    // nothing when the view has nothing to print.
    Travail travailVue() const;
    // The pages of the chosen front; a message and nothing when no profile carries it.
    // A PDF names `auteur` as its author (the report, its shot-firer).
    Travail travailFront(const std::function<void(Page &, int)> &pages,
                         const QString &auteur = {}) const;
    Travail travailTableau() const;
    Travail travailProfils() const;
    // The plan's inputs are checked before any dialog.
    Travail travailRapport() const;

    const SessionReleve &session_;
    Dialogs &dialogs_;
    const FormatSettings &format_; // the document's
    QWidget *fenetre_;
    std::function<void(const QString &)> annonce_;
    // The printer of every report: made at the first print command, then kept, so the
    // print dialog shows the choices of the last job.
    std::unique_ptr<QPrinter> Imprimante;
};

} // namespace talvex
