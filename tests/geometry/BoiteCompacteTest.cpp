#include "geometry/BoiteCompacte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace talvex
{
namespace
{

// Rounded outwards whatever the coordinates' size, down to those no float holds: the box kept
// always holds the one it was made from, so a search bounded by it never skips a triangle.
TEST(BoiteCompacte, TientCeDontElleEstFaite)
{
    const double grand = 1e300;
    const struct {
        Boite boite;
        bool enFlottants; // then widened by a float's step at most
    } cas[] = {
        {{{0.1, -0.1, 1.0 / 3}, {0.3, 12.345678901, 2.0 / 3}}, true},
        {{{-123456.789, 98765.4321, -0.0}, {-123456.7, 98765.5, 1e-30}}, true},
        {{{-grand, grand, -grand}, {-grand / 2, grand, grand}}, false},
    };
    for (const auto &[b, enFlottants] : cas) {
        const Boite c = BoiteCompacte(b).boite();
        for (const auto &[dedans, dehors] :
             {std::pair{b.bas.x, c.bas.x}, {b.bas.y, c.bas.y}, {b.bas.z, c.bas.z}}) {
            EXPECT_LE(dehors, dedans);
            if (enFlottants) {
                EXPECT_GE(dehors, dedans - std::abs(dedans) * 1e-6 - 1e-38);
            }
        }
        for (const auto &[dedans, dehors] :
             {std::pair{b.haut.x, c.haut.x}, {b.haut.y, c.haut.y}, {b.haut.z, c.haut.z}}) {
            EXPECT_GE(dehors, dedans);
            if (enFlottants) {
                EXPECT_LE(dehors, dedans + std::abs(dedans) * 1e-6 + 1e-38);
            }
        }
    }
}

} // namespace
} // namespace talvex
