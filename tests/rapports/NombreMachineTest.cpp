#include "rapports/NombreMachine.h"
#include "format/ErreurConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace talvex;

// Rounded half away from zero, never "-0.000"; what no program would read back as meant is
// refused rather than written ("inf", "nan", a 300-digit coordinate).
TEST(NombreMachine, ArrondiEtRefus)
{
    EXPECT_EQ(NombreMachine(2.0005, 3), QStringLiteral("2.001"));
    EXPECT_EQ(NombreMachine(-0.0004, 3), QStringLiteral("0.000"));
    EXPECT_EQ(NombreMachine(-1e7, 3), QStringLiteral("-10000000.000"));
    EXPECT_EQ(NombreMachineCourt(89.5), QStringLiteral("89.5"));
    for (const double refuse :
         {std::numeric_limits<double>::infinity(), std::nan(""), 1e305, -2e12}) {
        SCOPED_TRACE(refuse);
        EXPECT_THROW(NombreMachine(refuse, 3), ErreurConversion);
    }
}
