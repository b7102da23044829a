#pragma once

#include "geometry/Boite.h"
#include "model/Releve.h"

#include <map>

namespace talvex
{

// For every front, the box of its profiles' hole heads and toes widened by `elargissement`
// on every side, in the survey's frame: the part of a scan that can matter to its holes.
std::map<int, Boite> CorridorsDesFronts(const TReleve &releve, double elargissement);

inline bool Contient(const Boite &b, Vecteur3 p)
{
    return p.x >= b.bas.x && p.x <= b.haut.x && p.y >= b.bas.y && p.y <= b.haut.y &&
           p.z >= b.bas.z && p.z <= b.haut.z;
}

} // namespace talvex
