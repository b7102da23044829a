#pragma once

#include "affichage/VueTir.h"
#include "views/CarteBanquettes.h"

#include <vector>

namespace talvex
{

// "Carte des banquettes": the face of the front chosen as the station sees it, coloured by
// the distance to the charged parts, a click on a charged part naming its hole; printed on a
// landscape page with its legend and scale bars.
class VueCarteBanquettes : public VueTir
{
public:
    void dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                 const FormatSettings &f) override;
    int trouSous(QPoint point) const override;
    PageVue page(const ContexteTir &contexte, const EtatVue &etat,
                 const FormatSettings &f) const override;
    bool litFaces() const override { return true; }
    bool modifieBanquettePrevue() const override { return true; }

private:
    // The holes of the map drawn last, where a click finds them.
    std::vector<TrouCarte> trous_;
};

} // namespace talvex
