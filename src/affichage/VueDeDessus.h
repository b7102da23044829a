#pragma once

#include "affichage/VueTir.h"
#include "views/DessinSequenceDessus.h"

#include <vector>

namespace talvex
{

// "Vue de dessus": the front chosen from above on a scale that takes in the rows behind it,
// the tracks of its holes, and while the sequence is shown every hole with its firing time
// and the order; printed on a portrait page with the distances between the heads.
class VueDeDessus : public VueTir
{
public:
    void dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                 const FormatSettings &f) override;
    PageVue page(const ContexteTir &contexte, const EtatVue &etat,
                 const FormatSettings &f) const override;
    std::vector<EntreeLegende> legende() const override;
    bool placeRangees() const override { return true; }
    bool montreSequence() const override { return true; }

    // The holes of the blast drawn over the front, those behind it in orange; with the
    // sequence each with its time (the context's imposed times in place of the rule). None for
    // a blast of one row (or rows without a burden between them) without the sequence.
    static std::vector<TrouDessus> Trous(const ContexteTir &contexte, const EtatVue &etat);
};

} // namespace talvex
