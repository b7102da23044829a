#pragma once

#include "ui/Dialogs.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>

namespace talvex
{

// Answers every box as the test says and keeps what was shown, one line each:
// "message: <text>", "confirmation: <text>", "error: <text>", "open", "save", "print".
class ScriptedDialogs : public Dialogs
{
public:
    QStringList vus;
    std::deque<bool> reponses;
    std::deque<std::optional<QString>> fichiers;

    void message(const QString &texte) override { vus << QStringLiteral("message: ") + texte; }
    void error(const QString &texte) override { vus << QStringLiteral("error: ") + texte; }
    bool confirmation(const QString &texte) override
    {
        vus << QStringLiteral("confirmation: ") + texte;
        return suivant(reponses, false);
    }
    std::optional<QString> openFile() override
    {
        vus << QStringLiteral("open");
        return suivant(fichiers, std::optional<QString>());
    }
    std::optional<QString> saveFile() override
    {
        vus << QStringLiteral("save");
        return suivant(fichiers, std::optional<QString>());
    }
    bool printSetup(QPrinter &) override
    {
        vus << QStringLiteral("print");
        return false;
    }

    // What was shown since the last call.
    QStringList pris()
    {
        QStringList v = vus;
        vus.clear();
        return v;
    }

private:
    template <typename T> static T suivant(std::deque<T> &file, T defaut)
    {
        if (file.empty()) {
            ADD_FAILURE() << "a dialog was shown that the test did not answer";
            return defaut;
        }
        std::swap(defaut, file.front());
        file.pop_front();
        return defaut;
    }
};

} // namespace talvex
