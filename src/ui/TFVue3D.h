#pragma once

#include "affichage/EtatVue.h"

#include <QMainWindow>
#include <QPointF>

class QAction;
class QLabel;
class QMenu;
class QString;

namespace talvex
{

struct Scene3D;
class Dialogs;
class SessionReleve;
class VueScene3D;

// "Vue 3D": the front chosen in the main window (or the whole survey) in space, its face coloured
// as the burden map, its holes, charges and tracks; turned with the mouse, preset views in its
// menu, the hole under the mouse named in the status bar with its burden, a double-click showing
// its profile; coloured by the burden bands or by the firing times. Modeless; it follows the
// session's survey, front, tracks and parameters.
class TFVue3D : public QMainWindow
{
    Q_OBJECT
public:
    TFVue3D(SessionReleve &session, Dialogs &dialogs, QWidget *parent);

    VueScene3D *vue() const { return vue_; }

public slots:
    void MiseAJour();
    void ImprimerClick();
    void ExporterSceneClick();

private:
    void creeMenus();
    void creeChoixCouleurs(QMenu *vues);
    // The scene of `etat` by the colours chosen; by the burden bands, with the reason told,
    // when the blast has no sequence.
    Scene3D scene(EtatVue etat);
    // Shows why the firing times cannot colour the scene, or hides the reason when empty.
    void montreRefus(const QString &raison);
    void survole(int indexProfil, QPointF pixel);
    void doubleClic(int indexProfil);
    // The front (or every front) shown, from the camera as turned, in the colours shown.
    EtatVue etatVue(int front, bool tout) const;
    // Tells the user when there is nothing to print or export.
    bool frontMontre();

    SessionReleve &session_;
    Dialogs &dialogs_;
    VueScene3D *vue_ = nullptr;
    QLabel *LabelEtat = nullptr;
    QLabel *LabelCouleurs = nullptr; // why the firing times cannot be shown
    QAction *ToutLeReleve = nullptr;
    QAction *CouleursRetards = nullptr;
    int front_ = 0;
    bool tout_ = false;
    Couleurs3D couleurs_ = Couleurs3D::Banquettes;
};

} // namespace talvex
