#pragma once

#include <QObject>

class QAction;

namespace talvex
{

// "Annuler" and "Rétablir" from every window of the program, on the blast's one undo stack:
// the menu's shortcuts answer application-wide, and in any line edit of any window the keys
// first undo what is typed there and not yet committed, then the blast's steps.
class AnnulationPartout : public QObject
{
    Q_OBJECT
public:
    AnnulationPartout(QAction *annuler, QAction *retablir, QObject *parent);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QAction *annuler_;
    QAction *retablir_;
};

} // namespace talvex
