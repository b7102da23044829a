#pragma once

#include "affichage/VueTir.h"
#include "scene3d/Scene3D.h"

namespace talvex
{

// "Vue 3D": the front chosen (or every front) in space, its face coloured as the burden map,
// its holes, charges and tracks, drawn by the software renderer from the camera of `etat`;
// printed on a landscape page with the bands' legend. The window draws the same scene with
// OpenGL.
class VueEn3D : public VueTir
{
public:
    void dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                 const FormatSettings &f) override;
    PageVue page(const ContexteTir &contexte, const EtatVue &etat,
                 const FormatSettings &f) const override;
    bool litFaces() const override { return true; }

    // The scene of `etat`: empty without a front.
    static Scene3D Scene(const ContexteTir &contexte, const EtatVue &etat, const FormatSettings &f);
    // "Vue 3D — Front 2", "Vue 3D — Tout le relevé", or "Vue 3D" without a front.
    static QString Titre(const EtatVue &etat);
};

} // namespace talvex
