#pragma once

#include "model/Releve.h"

#include <memory>

namespace talvex
{

// One hole, F1-T3: head (10, -20, 15), 10 degrees from the vertical in the plane of horizontal
// angle 90, 12 m drilled: it goes down towards angle 270 (+Y), to (10, -17.916222, 3.182307).
inline std::unique_ptr<TReleve> UnTrou()
{
    auto r = std::make_unique<TReleve>();
    r->NomReleve = QStringLiteral("/chantiers/essarts.rel");
    r->Chantier = QStringLiteral("Carrière des Essarts");
    TProfil &p = r->ProfilTrous[1];
    p.NumeroFront = 1;
    p.NumeroTrou = 3;
    p.Inclinaison = 10;
    p.AngleHorizontal = 90;
    p.LongueurForee = 12;
    p.TeteTrou = {10, -20, 15};
    p.PointsFront[1] = {10, -24, 15};
    p.PointsFront[2] = {10, -24, 3};
    return r;
}

// With a second hole, F2-T4: vertical, head (0, -30, 12), 10 m drilled.
inline std::unique_ptr<TReleve> DeuxTrous()
{
    auto r = UnTrou();
    TProfil &p = r->ProfilTrous[2];
    p.NumeroFront = 2;
    p.NumeroTrou = 4;
    p.AngleHorizontal = 90;
    p.LongueurForee = 10;
    p.TeteTrou = {0, -30, 12};
    p.PointsFront[1] = {0, -27, 12};
    p.PointsFront[2] = {0, -27, 2};
    return r;
}

} // namespace talvex
