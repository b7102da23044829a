#pragma once

#include <algorithm>
#include <vector>

// The median of timings, the middle one of an odd count.
inline double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
