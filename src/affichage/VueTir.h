#pragma once

#include "affichage/EtatVue.h"
#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "geometry/ContexteTir.h"
#include "print/Page.h"

#include <QPoint>
#include <QString>

#include <functional>

namespace talvex
{

// What "Imprimer" prints of a view: its page, on a sheet turned as `orientation`; or, when
// there is nothing to print, why (`refus`, told to the user).
struct PageVue {
    std::function<void(Page &)> imprime;
    Orientation orientation = Orientation::Portrait;
    QString refus;
};

// One view of the blast, the same object for the window, its print commands and the
// companion: a row of the view table makes it.
class VueTir
{
public:
    virtual ~VueTir() = default;

    // Draws the picture of `etat` on the whole of `canvas`, the drawing's 772 x 718 pixels.
    virtual void dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                         const FormatSettings &f) = 0;
    // The profile of the hole under `point` in the picture drawn last, or 0.
    virtual int trouSous(QPoint /*point*/) const { return 0; }
    // Its page for `etat`, the figures it prints computed here, before any print job opens.
    virtual PageVue page(const ContexteTir &contexte, const EtatVue &etat,
                         const FormatSettings &f) const = 0;
    // Whether the picture reads the fronts' faces: a scan is read only for those.
    virtual bool litFaces() const { return false; }
    // Whether the picture places the rows behind the front.
    virtual bool placeRangees() const { return false; }
};

} // namespace talvex
