#pragma once

#include "geometry/IndexDuFront.h"
#include "model/Releve.h"

#include <optional>
#include <vector>

namespace talvex
{

// The plan extents of a front: hole and face points of its profiles over each face walk.
// Hole heads do not take part; a front without profiles keeps the starting numbers.
struct EtenduesFront {
    double Xmin = 1000;
    double Xmax = -1000;
    double Ymin = 1000;
    double Ymax = -1000;
};
EtenduesFront EtenduesDuFront(const TReleve &releve, int numfront);

// One listed hole: its section and the distance in space from its head to the head of the
// next hole of the same front; the front's last hole has none. A section worked out over a
// default drilled length (the survey holding none) is marked so where it is listed.
struct TrouListe {
    int index = 0;
    const TProfil *profil = nullptr;
    double section = 0;
    bool longueurParDefaut = false;
    std::optional<double> distance;
};

struct ListeFront {
    std::vector<TrouListe> trous;
    double total = 0;               // the sum of the distances: the front's length
    int dernier = 1;                // the last profile of the survey
    bool longueurParDefaut = false; // some hole is listed with its default drilled length
};

// The holes of the front as the top view lists them, on screen and on paper.
ListeFront ListeDuFront(const TReleve &releve, int numfront);

} // namespace talvex
