/*
 * Works out when each deck of each hole fires, then which decks fall in the window with the most
 * charge. A hole's bottom deck fires at its imposed time if it has one, otherwise at the time
 * given by the delay rule, and its other decks follow from there. CalculSequence flattens the
 * decks into one list for CalculChargeParRetard and maps the answer back to holes.
 * SequencesDuReleve repeats this per front and rejects imposed times that match no hole.
 */
#include "tir/SequenceTir.h"

#include "format/ErreurConversion.h"
#include "geometry/IndexDuFront.h"
#include "tir/FormulesProjection.h"
#include "tir/TrousDuTir.h"

#include <algorithm>

namespace talvex
{

namespace
{

// The pointer leads into `imposes` and lasts only as long as that vector is unchanged. If two
// entries name the same hole, the first wins.
const RetardImpose *Impose(const TrouTir &t, const std::vector<RetardImpose> &imposes)
{
    const auto it = std::find_if(imposes.begin(), imposes.end(), [&t](const RetardImpose &r) {
        return r.front == t.numeroFront && r.rangee == t.rangee && r.position == t.position;
    });
    return it == imposes.end() ? nullptr : &*it;
}

TrouSequence Sequence(const TrouTir &t, const ParametresCharge &charge, const ParametresTir &p,
                      const std::vector<RetardImpose> &imposes)
{
    TrouSequence s{t, {}, Impose(t, imposes) != nullptr};
    const auto etages = ChargesEtagees(t.longueurForee, charge.bourrage, charge.chargesParTrou,
                                       charge.bourrageIntermediaire,
                                       ChargeParMetre(charge.diametreM(), charge.densite));
    const double fond = InstantTrou(t, p, imposes);
    // An imposed time moves the whole hole: at 100 ms with 25 ms between decks, three decks fire
    // at 100, 125 and 150. A hole without decks stays in the sequence with no charge.
    for (int d = 0; d < static_cast<int>(etages.size()); ++d)
        s.charges.push_back({etages[d], fond + d * p.retardChargesEffectif()});
    return s;
}

[[noreturn]] void RetardSansTrou(const RetardImpose &r)
{
    throw ErreurConversion(
        QStringLiteral("Fichier de séquence, ligne %1 : le tir n'a pas de trou %2 à la rangée %3 "
                       "du front %4")
            .arg(r.ligne)
            .arg(r.position)
            .arg(r.rangee)
            .arg(r.front));
}

bool Nomme(const std::vector<SequenceTir> &sequences, const RetardImpose &r)
{
    for (const SequenceTir &s : sequences)
        for (const TrouSequence &t : s.trous)
            if (t.trou.numeroFront == r.front && t.trou.rangee == r.rangee &&
                t.trou.position == r.position)
                return true;
    return false;
}

// Every time must find its hole: a typing slip would otherwise leave a hole on the rule.
void VerifieRetards(const std::vector<SequenceTir> &sequences, const std::vector<int> &fronts,
                    int numeroFront, const std::vector<RetardImpose> &imposes)
{
    for (const RetardImpose &r : imposes) {
        const bool frontConnu = std::find(fronts.begin(), fronts.end(), r.front) != fronts.end();
        // When one front is computed, times for the survey's other fronts are not matched to
        // holes; only the existence of their front is checked.
        const bool calcule = numeroFront == 0 || r.front == numeroFront;
        if (!frontConnu || (calcule && !Nomme(sequences, r)))
            RetardSansTrou(r);
    }
}

} // namespace

double InstantCharge(const ParametresTir &p, double amorce, int rangee, int charge)
{
    // With 400 at the bottom, 17 between holes, 42 between rows and 25 between decks, an `amorce`
    // of 2 in row 3, deck index 1, fires at 400 + 34 + 84 + 25 = 543 ms.
    return p.retardFondEffectif() + amorce * p.retardTrousEffectif() +
           (rangee - 1) * p.retardRangeesEffectif() + charge * p.retardChargesEffectif();
}

double InstantTrou(const TrouTir &t, const ParametresTir &p,
                   const std::vector<RetardImpose> &imposes)
{
    const RetardImpose *impose = Impose(t, imposes);
    // The imposed time replaces the rule entirely, row and hole delays included.
    return impose ? impose->retard : InstantCharge(p, t.amorce, t.rangee, 0);
}

SequenceTir CalculSequence(const std::vector<TrouTir> &trous, const ParametresCharge &charge,
                           const ParametresTir &p, const std::vector<RetardImpose> &imposes)
{
    SequenceTir s;
    s.fenetre = p.fenetreEffective();
    std::vector<Detonation> detonations;
    // Runs parallel to `detonations`: entry i says which hole and deck detonation i is, so both
    // must grow together.
    std::vector<ChargeDansFenetre> places;
    for (const TrouTir &t : trous) {
        s.trous.push_back(Sequence(t, charge, p, imposes));
        // The reference holds through the inner loop because `s.trous` does not grow there.
        const auto &charges = s.trous.back().charges;
        for (int d = 0; d < static_cast<int>(charges.size()); ++d) {
            const int trou = static_cast<int>(s.trous.size()) - 1;
            detonations.push_back({charges[d].retard, charges[d].etage.charge});
            places.push_back({trou, d});
        }
    }
    s.chargeParRetard = CalculChargeParRetard(detonations, s.fenetre);
    // Follows the firing order of the window's detonations.
    for (const int i : s.chargeParRetard.detonations)
        s.fenetreMaximale.push_back(places[i]);
    return s;
}

std::vector<SequenceTir> SequencesDuReleve(const ContexteTir &contexte,
                                           const ParametresCharge &charge, int numeroFront)
{
    const TReleve &releve = contexte.releve();
    const ParametresTir &p = contexte.parametres();
    const std::vector<RetardImpose> &imposes = contexte.retards();
    std::vector<SequenceTir> sequences;
    const std::vector<int> fronts = FrontsDuReleve(releve);
    for (const int front : fronts)
        if (numeroFront == 0 || front == numeroFront)
            sequences.push_back(CalculSequence(TrousDuFront(releve, front, p), charge, p, imposes));
    // Has to come after the loop, since it looks for the holes in the computed sequences; one
    // unmatched time throws and no sequence is returned.
    VerifieRetards(sequences, fronts, numeroFront, imposes);
    return sequences;
}

} // namespace talvex
