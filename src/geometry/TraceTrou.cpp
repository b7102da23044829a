/*
 * Builds a hole's polyline from its head and cuts or samples it by depth. TraceDuTrou chooses
 * between the designed axis and the measured stations, which TraceMesuree chains step by step
 * until the drilled length is reached. Every vertex goes in through Ajoute, which keeps the depths
 * strictly increasing; point and troncon depend on that order to interpolate.
 */
#include "geometry/TraceTrou.h"

#include "geometry/Angles.h"
#include "geometry/AxeTrou.h"
#include "geometry/MesuresTir.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

// tan(b/2) / (b/2), which tends to 1 + b^2/12 as the dogleg b vanishes.
double FacteurCourbure(double beta)
{
    // At zero the quotient would be 0/0, so small angles use the series. The two agree closely: at
    // 0.2 the quotient is about 1.00335 and the series 1.00333.
    if (beta < 1e-4)
        return 1 + beta * beta / 12;
    return std::tan(beta / 2) / (beta / 2);
}

Vecteur3 Pas(double longueur, Vecteur3 t1, Vecteur3 t2)
{
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN.
    const double beta = std::acos(std::clamp(Scalaire(t1, t2), -1.0, 1.0));
    return (longueur / 2 * FacteurCourbure(beta)) * (t1 + t2);
}

// Appends a vertex; one at a depth already reached adds nothing (same place).
void Ajoute(TraceTrou &trace, Vecteur3 point, double profondeur)
{
    // Two vertices at one depth would make the interpolation in point divide by zero.
    if (!trace.profondeurs.empty() && profondeur <= trace.profondeurs.back())
        return;
    trace.points.push_back(point);
    trace.profondeurs.push_back(profondeur);
}

// Appends the vertex at `profondeur` on the way to (point, profondeurPoint), or the point
// itself when the drilled length lies beyond it. False once the drilled length is reached.
bool AjouteJusqua(TraceTrou &trace, Vecteur3 point, double profondeurPoint, double longueur)
{
    if (profondeurPoint < longueur) {
        Ajoute(trace, point, profondeurPoint);
        return true;
    }
    const Vecteur3 depart = trace.points.back();
    const double p0 = trace.profondeurs.back();
    // The last vertex lies short of the drilled length, so the divisor is positive. With a vertex
    // at 10, the next at 15 and a length of 12, f is 0.4.
    const double f = (longueur - p0) / (profondeurPoint - p0);
    Ajoute(trace, depart + f * (point - depart), longueur);
    return false;
}

TraceTrou TraceMesuree(Vecteur3 tete, const std::vector<StationForage> &stations, double longueur)
{
    TraceTrou trace;
    Ajoute(trace, tete, 0);
    // Written as a negation so that a NaN length also stops here, leaving the head alone.
    if (!(longueur > 0))
        return trace;
    Vecteur3 position = tete;
    Vecteur3 direction{};
    double profondeur = 0;
    for (size_t k = 0; k < stations.size(); ++k) {
        const Vecteur3 t = DirectionStation(stations[k]);
        const double longueurPas = stations[k].profondeur - profondeur;
        // The first step has no earlier direction to curve from, so it is straight. A first
        // station at depth 0 moves nothing and only sets the direction.
        position = position + (k == 0 ? longueurPas * t : Pas(longueurPas, direction, t));
        direction = t;
        profondeur = stations[k].profondeur;
        if (!AjouteJusqua(trace, position, profondeur, longueur))
            return trace;
    }
    // Reached only when every station is shallower than the drilled length, so the remainder is
    // positive.
    Ajoute(trace, position + (longueur - profondeur) * direction, longueur);
    return trace;
}

} // namespace

Vecteur3 DirectionStation(const StationForage &station)
{
    const double i = EnRadians(station.inclinaison);
    const double a = EnRadians(station.azimut);
    // Zero inclination points straight down, (0, 0, -1). As the azimuth grows from 0 to 90
    // degrees, the horizontal part turns from +x to -y.
    return {std::sin(i) * std::cos(a), -std::sin(i) * std::sin(a), -std::cos(i)};
}

TraceTrou TraceDuTrou(const TProfil &profil, const ForageMesure *forage)
{
    const double longueur = LongueurForeeEffective(profil);
    if (forage && !forage->stations.empty())
        return TraceMesuree(VersVecteur(profil.TeteTrou), forage->stations, longueur);
    const AxeTrou axe = AxeDuTrou(profil);
    TraceTrou trace;
    Ajoute(trace, axe.tete, 0);
    // A length of zero or less adds no second vertex, so the track is then the head alone.
    Ajoute(trace, axe.point(longueur), longueur);
    return trace;
}

Vecteur3 TraceTrou::point(double profondeur) const
{
    // Finds the first vertex strictly deeper than the request. For depths 0, 10, 20 and a request
    // of 4 that is vertex 1, and f is 0.4.
    const auto suivant = std::upper_bound(profondeurs.begin(), profondeurs.end(), profondeur);
    if (suivant == profondeurs.begin())
        return points.front();
    if (suivant == profondeurs.end())
        return points.back();
    const auto k = static_cast<size_t>(suivant - profondeurs.begin());
    const double f = (profondeur - profondeurs[k - 1]) / (profondeurs[k] - profondeurs[k - 1]);
    return points[k - 1] + f * (points[k] - points[k - 1]);
}

TraceTrou TraceTrou::troncon(double debut, double fin) const
{
    TraceTrou partie;
    if (points.empty() || !(debut < fin))
        return partie;
    debut = std::max(debut, profondeurs.front());
    fin = std::min(fin, profondeurs.back());
    // A span wholly outside the track inverts once clamped: 15 to 20 on a track ending at 12
    // becomes 15 to 12.
    if (!(debut < fin))
        return partie;
    Ajoute(partie, point(debut), debut);
    // Strict bounds leave out vertices at the two ends, which are added separately. The depths
    // stay measured from the head of the hole, not from `debut`.
    for (size_t k = 0; k < points.size(); ++k)
        if (profondeurs[k] > debut && profondeurs[k] < fin)
            Ajoute(partie, points[k], profondeurs[k]);
    Ajoute(partie, point(fin), fin);
    return partie;
}

} // namespace talvex
