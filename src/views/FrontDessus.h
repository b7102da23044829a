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

// One listed hole: its section and the distance from its head to the head of the next
// profile of the survey, whatever that profile's front; the last profile has none.
struct TrouListe {
    int index = 0;
    const TProfil *profil = nullptr;
    double section = 0;
    std::optional<double> distance;
};

struct ListeFront {
    std::vector<TrouListe> trous;
    double total = 0; // the sum of the distances
    int dernier = 1;  // the last profile of the survey
};

// The holes of the front as the top view lists them, on screen and on paper.
ListeFront ListeDuFront(const TReleve &releve, int numfront);

} // namespace talvex
