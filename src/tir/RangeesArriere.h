#pragma once

#include "model/ParametresTir.h"
#include "tir/TrouTir.h"

#include <vector>

namespace talvex
{

// The pattern the holes behind the front are drilled on.
struct MailleRangees {
    int rangees = 1;      // the front row included
    double banquette = 0; // between rows, m
    bool carree = false;  // else staggered
};

// From the blast's parameters. Throws ErreurConversion when rows are asked for without a
// burden between them (neither its own nor a planned burden).
MailleRangees MailleRangeesDe(const ParametresTir &p);

// The holes of rows 2 … of a front whose front row is `front` (in the front's order). Row k
// behind the front (k = 1, 2, …) stands k burdens back, horizontally, along each hole's
// direction away from the station: on the square pattern, and on the even rows of the
// staggered one, one hole behind each front hole, as it is drilled; on the odd rows of the
// staggered pattern, one hole between each two neighbours, at the mean of their heads moved
// along the mean of their directions, with their rounded mean inclination and mean length.
// They are numbered after the front's holes, row by row.
std::vector<TrouTir> RangeesArriere(const std::vector<TrouTir> &front, const MailleRangees &m);

} // namespace talvex
