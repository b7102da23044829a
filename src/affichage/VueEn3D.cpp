/*
 * Builds a scene of one front or of every front, chooses a camera for it and hands both to the
 * renderer, on screen or on a landscape page. The scene has to come first, as the camera is
 * derived from it when the state brings none.
 */
#include "affichage/VueEn3D.h"

#include "geometry/IndexDuFront.h"
#include "model/MessageFrontSansProfil.h"
#include "print/PageTableau.h"
#include "print/PageVue3D.h"
#include "scene3d/DessinScene3D.h"

namespace talvex
{

namespace
{

Camera3D CameraDe(const Scene3D &scene, const EtatVue &etat)
{
    // A camera already in the state wins over the azimuth and elevation, which are then ignored.
    return etat.camera ? *etat.camera : CameraDemandee(scene, etat.azimut, etat.site);
}

} // namespace

Scene3D VueEn3D::Scene(const ContexteTir &contexte, const EtatVue &etat, const FormatSettings &f)
{
    // Front 0 gives an empty scene even when toutLeReleve is set.
    if (etat.front == 0)
        return {};
    const ParametresTir &p = contexte.parametres();
    return SceneDesFronts(contexte,
                          etat.toutLeReleve ? FrontsDuReleve(contexte.releve())
                                            : std::vector<int>{etat.front},
                          ParametresCarteDe(p), GeoreferenceDe(p), f, etat.couleurs);
}

QString VueEn3D::Titre(const EtatVue &etat)
{
    if (etat.front == 0)
        return QStringLiteral("Vue 3D");
    return etat.toutLeReleve ? QStringLiteral("Vue 3D — Tout le relevé")
                             : QStringLiteral("Vue 3D — Front %1").arg(etat.front);
}

void VueEn3D::dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                      const FormatSettings &f)
{
    const Scene3D scene = Scene(contexte, etat, f);
    DessineScene3D(canvas, scene, CameraDe(scene, etat), f);
}

PageVue VueEn3D::page(const ContexteTir &contexte, const EtatVue &etat,
                      const FormatSettings &f) const
{
    if (etat.front == 0 || PremierProfilDuFront(contexte.releve(), etat.front) == 0)
        return {{}, Orientation::Landscape, MessageFrontSansProfil(etat.front)};
    // Scene and camera are computed now and held by the closure, so the page prints the view as it
    // stood at this call.
    const Scene3D scene = Scene(contexte, etat, f);
    const Camera3D camera = CameraDe(scene, etat);
    return {[contexte, etat, scene, camera, f](Page &page) {
                ImprimePageVue3D(page, contexte.releve(), etat.front, Titre(etat), scene, camera,
                                 ParametresCarteDe(contexte.parametres()), f);
            },
            Orientation::Landscape,
            {}};
}

} // namespace talvex
