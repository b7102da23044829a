#pragma once

#include "affichage/VueTir.h"

namespace talvex
{

// "Profil des trous": the hole chosen in its vertical plane, its burdens coloured against the
// planned burden, its hole in red as its details show it, its track and the front design's
// proposal over it; printed on a portrait page with its details.
class VueProfilDesTrous : public VueTir
{
public:
    void dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                 const FormatSettings &f) override;
    PageVue page(const ContexteTir &contexte, const EtatVue &etat,
                 const FormatSettings &f) const override;
    std::vector<EntreeLegende> legende() const override;
    bool modifieTrou() const override { return true; }
    bool montreProposition() const override { return true; }
};

} // namespace talvex
