#pragma once

#include "geometry/GeometrieTrou.h"
#include "model/Releve.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace talvex::essai
{

// A bench face 15 m high, leaning back 15 degrees, with a rough surface; the holes
// drilled at 10 degrees behind it. `approche` moves the holes towards the face, so a
// part of them cross it (the costlier case for the out-of-rock search).
inline std::unique_ptr<TReleve> GrandReleve(double approche)
{
    auto r = std::make_unique<TReleve>();
    std::mt19937 alea(7);
    std::uniform_real_distribution<double> rugosite(-0.25, 0.25);
    for (int i = 1; i <= 100; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1 + (i - 1) / 25;
        p.NumeroTrou = i;
        p.Inclinaison = 10;
        p.AngleHorizontal = -30 + 0.6 * i;
        p.LongueurForee = 16.5;
        const double a = p.AngleHorizontal * std::numbers::pi / 180;
        auto place = [a](double d, double z) {
            return TPoint{d * std::cos(a), -d * std::sin(a), z};
        };
        const double crete = 40 + rugosite(alea);
        p.TeteTrou = place(crete + 4 - approche, 15);
        for (int k = 1; k <= 99; ++k) {
            const double z = 15 - 15.0 * (k - 1) / 98;
            p.PointsFront[k] =
                place(crete - std::tan(15 * std::numbers::pi / 180) * (15 - z) + rugosite(alea), z);
        }
        CalculPointTrou(p.AngleHorizontal, p);
    }
    return r;
}

} // namespace talvex::essai
