#pragma once

#include "session/Dialogs.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace talvex
{

// Answers every box as the test says and keeps what was shown, one line each:
// "message: <text>", "confirmation: <text>", "question: <text>", "error: <text>", "open",
// "save", "print", "preview", "about: <text>".
class ScriptedDialogs : public Dialogs
{
public:
    QStringList vus;
    std::deque<bool> reponses;
    std::deque<Reponse> questions;
    std::deque<QString> fichiers; // an empty name cancels the dialog
    // Each print dialog confirmed with the next file as PDF output; cancelled when none is left.
    std::deque<QString> pdfs;
    std::vector<QString> proposes; // the file each print dialog was opened with
    // Each preview draws its pages into the next file as PDF, as its window would on screen.
    std::deque<QString> apercus;

    void message(const QString &texte) override { vus << QStringLiteral("message: ") + texte; }
    void error(const QString &texte) override { vus << QStringLiteral("error: ") + texte; }
    bool confirmation(const QString &texte) override
    {
        vus << QStringLiteral("confirmation: ") + texte;
        return suivant(reponses);
    }
    Reponse question(const QString &texte) override
    {
        vus << QStringLiteral("question: ") + texte;
        return suivant(questions);
    }
    std::optional<QString> openFile() override
    {
        vus << QStringLiteral("open");
        return choisi(suivant(fichiers));
    }
    std::optional<QString> saveFile() override
    {
        vus << QStringLiteral("save");
        return choisi(suivant(fichiers));
    }
    bool printSetup(QPrinter &printer) override
    {
        vus << QStringLiteral("print");
        proposes.push_back(printer.outputFileName());
        if (pdfs.empty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfs.front());
        printer.setPageSize(QPageSize(QPageSize::A4));
        // What a user may leave in the dialog: the job prints portrait whatever it says.
        printer.setPageOrientation(QPageLayout::Landscape);
        pdfs.pop_front();
        return true;
    }

    void printPreview(QPrintPreviewDialog &apercu) override
    {
        vus << QStringLiteral("preview");
        if (apercus.empty())
            return;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(apercus.front());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        apercus.pop_front();
        emit apercu.paintRequested(&pdf);
    }
    void about(const QString &texte) override { vus << QStringLiteral("about: ") + texte; }

    // What was shown since the last call.
    QStringList pris()
    {
        QStringList v = vus;
        vus.clear();
        return v;
    }

private:
    static std::optional<QString> choisi(const QString &nom)
    {
        if (nom.isEmpty())
            return std::nullopt;
        return nom;
    }

    // Unanswered dialogs fail the test and are cancelled.
    template <typename T> static T suivant(std::deque<T> &file)
    {
        if (file.empty()) {
            ADD_FAILURE() << "a dialog was shown that the test did not answer";
            return T{};
        }
        T valeur{};
        std::swap(valeur, file.front());
        file.pop_front();
        return valeur;
    }
};

} // namespace talvex
