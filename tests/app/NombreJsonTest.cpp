#include "NombreJson.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace talvex;

namespace
{

std::string Ecrit(double v)
{
    char tampon[TailleMaxNombreJson];
    return std::string(tampon, EcritNombreJson(tampon, v));
}

std::string Reference(double v)
{
    char tampon[TailleMaxNombreJson];
    return std::string(tampon, std::to_chars(tampon, tampon + sizeof tampon, v).ptr);
}

} // namespace

// The shortcut for values of three decimals must give to_chars' text to the byte: where it
// picks the scientific form, around zero, at the limits and off the grid.
TEST(NombreJson, CommeToChars)
{
    const double cas[] = {
        0.0,    -0.0,    1,          -1,    0.001, 0.005,  0.01,        0.1,        0.123,   -0.238,
        40.737, -14.787, 100,        1000,  1e5,   -1e5,   120000,      999999.999, 1e6,     1.5e6,
        0.0005, 1e-7,    12.3456789, 2.675, 1e300, 5e-324, -999999.999, 123456.7,   100000.5};
    for (const double v : cas)
        EXPECT_EQ(Ecrit(v), Reference(v)) << v;
    std::mt19937_64 hasard(7);
    std::uniform_int_distribution<long long> milliemes(-2'000'000'000LL, 2'000'000'000LL);
    std::uniform_real_distribution<double> reels(-2e6, 2e6);
    for (int i = 0; i < 200000; ++i) {
        const double v = static_cast<double>(milliemes(hasard)) / 1000;
        ASSERT_EQ(Ecrit(v), Reference(v)) << v;
        const double w = reels(hasard);
        ASSERT_EQ(Ecrit(w), Reference(w)) << w;
    }
    EXPECT_EQ(Ecrit(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(Ecrit(-std::numeric_limits<double>::infinity()), "null");
}
