#pragma once

#include <algorithm>
#include <vector>

// The median of timings, the middle one of an odd count.
inline double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The first and third quartiles (nearest rank): how far apart the middle half of the runs lie.
struct Quartiles {
    double premier = 0;
    double troisieme = 0;
};

inline Quartiles quartiles(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 4], v[(3 * v.size()) / 4]};
}
