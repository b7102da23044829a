/*
 * Lets the undo and redo keys reach the two actions from every window, line edits included. The
 * constructor makes both shortcuts application-wide and installs an application event filter,
 * which Qt runs before the focused widget gets the key.
 */
#include "ui/AnnulationPartout.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace talvex
{

AnnulationPartout::AnnulationPartout(QAction *annuler, QAction *retablir, QObject *parent)
    : QObject(parent), annuler_(annuler), retablir_(retablir)
{
    for (QAction *action : {annuler_, retablir_})
        action->setShortcutContext(Qt::ApplicationShortcut);
    // A line edit takes the keys for its own history before any shortcut sees them.
    qApp->installEventFilter(this);
}

bool AnnulationPartout::eventFilter(QObject *objet, QEvent *evenement)
{
    auto *edit = qobject_cast<QLineEdit *>(objet);
    if (!edit || evenement->type() != QEvent::KeyPress || edit->isReadOnly())
        return false;
    const QKeySequence touche(static_cast<QKeyEvent *>(evenement)->keyCombination());
    // While the edit still has typing of its own to undo, the key passes through to it. Once that
    // history is empty, the action is triggered and the key swallowed, so the edit never handles
    // it too.
    for (auto [action, propre] : {std::pair{annuler_, edit->isUndoAvailable()},
                                  std::pair{retablir_, edit->isRedoAvailable()}})
        if (!propre && action->shortcuts().contains(touche)) {
            action->trigger();
            return true;
        }
    return false;
}

} // namespace talvex
