#include "geometry/BanquetteMinimale3D.h"

#include "geometry/BorneTangente.h"
#include "geometry/CoteFace.h"
#include "geometry/EcartAuSegment.h"
#include "geometry/SegmentTrianglePlusProches.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

namespace
{

// A long segment is searched for a crossing in pieces of at most this length, so that the box
// of each piece stays close to it and the search skips most of the face.
constexpr double LongueurMorceau = 1.0;
constexpr double LongueurMaximaleDecoupee = 1e4;

// A nanometre: nearer than this, the hole meets the face.
constexpr double Contact = 1e-9;

struct Morceau {
    Vecteur3 p0;
    Vecteur3 p1;
    double profondeur0 = 0;
    double profondeur1 = 0;
    Boite boite;
    size_t segment = 0; // of the trace, which the piece is part of

    double profondeur(double s) const { return profondeur0 + s * (profondeur1 - profondeur0); }
};

std::vector<Morceau> Morceaux(const TraceTrou &trace)
{
    std::vector<Morceau> morceaux;
    for (size_t k = 0; k + 1 < trace.points.size(); ++k) {
        const Vecteur3 a = trace.points[k];
        const Vecteur3 b = trace.points[k + 1];
        // A wild survey's segment (not a number, or far beyond any hole) is kept whole.
        const double longueur = std::sqrt(Norme2(b - a));
        const int nombre = longueur > LongueurMorceau && longueur < LongueurMaximaleDecoupee
                               ? static_cast<int>(std::ceil(longueur / LongueurMorceau))
                               : 1;
        morceaux.reserve(morceaux.size() + static_cast<size_t>(nombre));
        for (int m = 0; m < nombre; ++m) {
            const double f0 = static_cast<double>(m) / nombre;
            const double f1 = static_cast<double>(m + 1) / nombre;
            Morceau morceau{
                a + f0 * (b - a),
                m + 1 == nombre ? b : a + f1 * (b - a),
                trace.profondeurs[k] + f0 * (trace.profondeurs[k + 1] - trace.profondeurs[k]),
                trace.profondeurs[k] + f1 * (trace.profondeurs[k + 1] - trace.profondeurs[k]),
                {},
                k};
            morceau.boite.ajoute(morceau.p0);
            morceau.boite.ajoute(morceau.p1);
            morceaux.push_back(morceau);
        }
    }
    return morceaux;
}

// The first place, walking down, where the charged part meets the surface.
std::optional<BanquetteMinimale3D> PremiereTraversee(const std::vector<Morceau> &morceaux,
                                                     const SurfaceFront &surface)
{
    const double contact = 0;
    for (const Morceau &m : morceaux) {
        std::optional<double> premiere;
        surface.parcours(m.boite, contact, [&](const TriangleFace &t) {
            const auto s = TraverseeSegmentTriangle(m.p0, m.p1, t);
            if (s && (!premiere || *s < *premiere))
                premiere = s;
        });
        if (premiere) {
            const double profondeur = m.profondeur(*premiere);
            return BanquetteMinimale3D{0, profondeur, m.p0 + *premiere * (m.p1 - m.p0), profondeur};
        }
    }
    return std::nullopt;
}

// A lower bound of the squared distance from the segment a-b to what box `b` holds: the larger
// of the distance between the boxes and the tangent bound at the box's centre (the distance to
// the segment, convex, is no less than there plus its slope times the way to the nearest
// corner), which follows a long slanting segment far closer than its box does. A hair under, so
// that a piece tied with the best is still tried. Past `assez2` the boxes' distance is enough:
// the box is skipped whatever the tangent says.
double Borne2SegmentBoite(Vecteur3 a, Vecteur3 b, const Boite &boiteSegment, const Boite &boite,
                          double assez2)
{
    const double boites = Distance2(boiteSegment, boite);
    if (boites > assez2)
        return boites;
    const Vecteur3 c = 0.5 * (boite.bas + boite.haut);
    const Vecteur3 demi = 0.5 * (boite.haut - boite.bas);
    const Vecteur3 ecart = EcartAuSegment(a, b, c);
    const double centre = std::sqrt(Norme2(ecart));
    if (!(centre > 0))
        return boites;
    const double pente =
        (std::abs(ecart.x) * demi.x + std::abs(ecart.y) * demi.y + std::abs(ecart.z) * demi.z) /
        centre;
    const double d = (centre - pente) * (1 - 1e-9) - 1e-12;
    return d > 0 ? std::max(boites, d * d) : boites;
}

// The squared distance from the trace to triangle `indice`: a bound of the least one.
double Distance2Triangle(const TraceTrou &trace, const SurfaceFront &surface, int indice)
{
    const TriangleFace t = surface.triangle(indice);
    double plus2 = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k + 1 < trace.points.size(); ++k)
        plus2 = std::min(
            plus2, SegmentTrianglePlusProches(trace.points[k], trace.points[k + 1], t).distance2);
    return plus2;
}

// Each segment of the trace searched once against the tree, its boxes bounded by the segment
// itself: the leaves a nearly parallel dense face holds a little farther than the best are
// skipped, where the boxes of short pieces would let them in.
BanquetteMinimale3D PlusCourteDistance(const TraceTrou &trace, const SurfaceFront &surface,
                                       int voisin, double assez)
{
    double meilleure2 = std::numeric_limits<double>::infinity();
    // The search goes no farther than the best so far or the neighbour, whichever is nearer.
    // With a neighbour (so a finite least distance), nor farther than `assez`, with a margin
    // over rounding: nothing found within it, the least distance is at least that.
    const double voisin2 = voisin >= 0 ? Distance2Triangle(trace, surface, voisin) : meilleure2;
    const bool plafonne = std::isfinite(voisin2) && assez * assez * (1 + 1e-9) < voisin2;
    double borne2 = plafonne ? assez * assez * (1 + 1e-9) : voisin2;
    BanquetteMinimale3D resultat;
    for (size_t k = 0; k + 1 < trace.points.size(); ++k) {
        const Vecteur3 a = trace.points[k];
        const Vecteur3 b = trace.points[k + 1];
        Boite boiteSegment;
        boiteSegment.ajoute(a);
        boiteSegment.ajoute(b);
        // A short segment's box hugs it already.
        const bool court = Norme2(b - a) <= LongueurMorceau * LongueurMorceau;
        const auto distance2 = [&](const Boite &boite) {
            return court ? Distance2(boiteSegment, boite)
                         : Borne2SegmentBoite(a, b, boiteSegment, boite, borne2);
        };
        surface.parcoursBorne(distance2, borne2, [&](int i, const TriangleFace &t) {
            // With a margin over rounding, so that a triangle tied with the best is still tested
            // and the tie goes to the shallower depth as before; the best only narrows, so a
            // triangle left out here stays out.
            const double borne = BorneTangente(a, b, t);
            if (borne > 0 && borne > std::sqrt(borne2) * (1 + 1e-9) + 1e-12)
                return;
            const ContactSegmentTriangle c = SegmentTrianglePlusProches(a, b, t);
            const double profondeur =
                trace.profondeurs[k] + c.s * (trace.profondeurs[k + 1] - trace.profondeurs[k]);
            // A triangle whose box is within reach may itself be out of it.
            if (c.distance2 <= borne2 &&
                (c.distance2 < meilleure2 ||
                 (c.distance2 == meilleure2 && profondeur < resultat.profondeur))) {
                meilleure2 = c.distance2;
                borne2 = std::min(borne2, meilleure2);
                resultat = {0, profondeur, c.pointTriangle, std::nullopt, i};
            }
        });
    }
    // Touching the face within rounding leaves the rock too: so does passing through a lone
    // face line, which has no inside to cross.
    if (meilleure2 <= Contact * Contact) {
        meilleure2 = 0;
        resultat.sortieMassif = resultat.profondeur;
        resultat.triangle = -1;
    }
    if (plafonne && meilleure2 == std::numeric_limits<double>::infinity())
        return {assez, 0, {}, std::nullopt, -1};
    resultat.banquette = std::sqrt(meilleure2);
    return resultat;
}

} // namespace

std::optional<BanquetteMinimale3D> CalculBanquetteMinimale3D(const TraceTrou &partieChargee,
                                                             const SurfaceFront &surface,
                                                             int voisin, double assez)
{
    if (partieChargee.points.size() < 2 || surface.vide())
        return std::nullopt;
    // Charged from the air side: out of the rock from its top, whatever the distance to the face.
    const Vecteur3 haut = partieChargee.points.front();
    if (DansLAir(haut, surface).value_or(false)) {
        const double profondeur = partieChargee.profondeurs.front();
        return BanquetteMinimale3D{0, profondeur, haut, profondeur, -1, true};
    }
    const std::vector<Morceau> morceaux = Morceaux(partieChargee);
    if (auto traversee = PremiereTraversee(morceaux, surface))
        return traversee;
    return PlusCourteDistance(partieChargee, surface, voisin, assez);
}

} // namespace talvex
