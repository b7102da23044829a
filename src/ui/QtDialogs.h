/*
 * Puts the Dialogs interface on screen with Qt, so that code holding only a `Dialogs &` can ask,
 * warn, pick files and print.
 */
#pragma once

#include "session/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace talvex
{

// The real boxes and dialogs, modal to `parent`.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent) : parent_(parent) {}

    void message(const QString &texte) override;
    void annonce(const QString &texte) override;
    bool confirmation(const QString &texte) override;
    Reponse question(const QString &texte) override;
    void error(const QString &texte) override;
    std::optional<QString> openFile() override;
    std::optional<QString> openFileTypes(const QString &filtres) override;
    std::optional<QString> saveFile() override;
    std::optional<QString> saveFileTypes(const QString &filtres) override;
    bool printSetup(QPrinter &printer) override;
    void printPreview(QPrintPreviewDialog &apercu) override;
    void about(const QString &texte) override;

private:
    // Not owned. The QPointer turns null when the widget is destroyed, so a dialog opened after
    // that gets no parent instead of a dangling pointer.
    QPointer<QWidget> parent_;
};

} // namespace talvex
