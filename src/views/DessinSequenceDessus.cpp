/*
 * Adds the firing sequence to the top view in two layers: the holes flagged `derriere`, then the
 * dashed line joining the heads in order of delay. Both layers read the same list of holes, and a
 * hole can appear in both, in one or in neither.
 */
#include "views/DessinSequenceDessus.h"

#include "model/SaisieParametre.h"
#include "views/RepereDessus.h"
#include "views/VueDessus.h"

#include <algorithm>

namespace talvex
{

namespace
{

void DessineDerriere(Canvas &canvas, const RepereDessus &r, const TrouDessus &t)
{
    DessineTeteDessus(canvas, r, t.tete, t.numero);
    // The line starts wherever DessineTeteDessus leaves the pen, so no other move may come between
    // the two calls.
    canvas.LineTo(r.x(t.pied, RepereDessus::ColonneTrous), r.y(t.pied));
}

void DessineOrdre(Canvas &canvas, const RepereDessus &r, const std::vector<TrouDessus> &trous,
                  const FormatSettings &f)
{
    std::vector<const TrouDessus *> ordre;
    for (const TrouDessus &t : trous)
        if (t.retard)
            ordre.push_back(&t);
    if (ordre.empty())
        return;
    // Only holes with a delay were kept, so both can be dereferenced. Equal delays stay in list
    // order: 42, 0, 42, 17 is joined as 0, 17, first 42, second 42.
    std::stable_sort(ordre.begin(), ordre.end(), [](const TrouDessus *a, const TrouDessus *b) {
        return *a->retard < *b->retard;
    });
    canvas.PenColor(clPurple);
    canvas.PenStyle(LineStyle::Dash);
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        const int x = r.x(ordre[i]->tete, RepereDessus::ColonneTrous);
        const int y = r.y(ordre[i]->tete);
        if (i == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
    // The solid style is restored so that later drawing is not dashed. A single delayed hole gets
    // no line but still gets its delay written.
    canvas.PenStyle(LineStyle::Solid);
    for (const TrouDessus *t : ordre)
        canvas.TextOut(r.x(t->tete, RepereDessus::ColonneTrous) + 5, r.y(t->tete) + 4,
                       TexteParametre(*t->retard, f));
}

} // namespace

void DessineSequenceDessus(Canvas &canvas, const RepereDessus &r,
                           const std::vector<TrouDessus> &trous, const FormatSettings &f)
{
    if (trous.empty())
        return;
    canvas.PenColor(clOrange);
    canvas.PenWidth(1);
    for (const TrouDessus &t : trous)
        if (t.derriere)
            DessineDerriere(canvas, r, t);
    DessineOrdre(canvas, r, trous, f);
}

std::vector<TPoint> PointsDerriere(const std::vector<TrouDessus> &trous)
{
    std::vector<TPoint> points;
    // Two points per flagged hole, head then foot, so the result is empty when no hole is flagged.
    for (const TrouDessus &t : trous)
        if (t.derriere) {
            points.push_back(t.tete);
            points.push_back(t.pied);
        }
    return points;
}

} // namespace talvex
