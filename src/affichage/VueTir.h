#pragma once

#include "affichage/EtatVue.h"
#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "geometry/ContexteTir.h"
#include "print/Page.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

namespace talvex
{

// What "Imprimer" prints of a view: its page, on a sheet turned as `orientation`; or, when
// there is nothing to print, why (`refus`, told to the user).
struct PageVue {
    std::function<void(Page &)> imprime;
    Orientation orientation = Orientation::Portrait;
    QString refus;
};

// One line of the legend beside a view: a colour, drawn plain or dashed, and what it means.
struct EntreeLegende {
    Couleur couleur;
    bool tirets;
    QString sens;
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
    // Whether a hole's placement (setback, inclination, lengths) is typed beside it: where one
    // hole is shown; and the planned burden: where the burdens it colours are.
    virtual bool modifieTrou() const { return false; }
    virtual bool modifieBanquettePrevue() const { return modifieTrou(); }
    // What its colours and lines mean, shown beside it; none where the picture carries its own
    // legend.
    virtual std::vector<EntreeLegende> legende() const { return {}; }
    // Whether the picture shows the design's proposal, or the firing times while the sequence
    // is shown: it is drawn again when they change.
    virtual bool montreProposition() const { return false; }
    virtual bool montreSequence() const { return false; }
    // Whether the picture places the rows behind the front.
    virtual bool placeRangees() const { return false; }
};

} // namespace talvex
