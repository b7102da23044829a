#include "geometry/CoteFace.h"
#include "geometry/SurfaceFront.h"

#include <gtest/gtest.h>

using namespace talvex;

namespace
{

// A vertical square face 20 m wide and high, across the north axis at `distance` m.
SurfaceFront FaceA(double distance)
{
    return SurfaceFront(
        {{-10, distance, 0}, {10, distance, 0}, {-10, distance, 20}, {10, distance, 20}},
        {{0, 1, 2}, {1, 3, 2}}, {2});
}

} // namespace

// The side of the face is found by a walk whose length does not grow with the face's
// distance: a face 1e12 m out (which once took minutes) answers as a near one does.
TEST(CoteFace, DeLaStationALaFaceQuelleQueSoitSaDistance)
{
    for (const double distance : {30.0, 1e7, 1e12, 1e300}) {
        const SurfaceFront face = FaceA(distance);
        EXPECT_EQ(DansLAir({0, distance / 2, 10}, face), true) << distance;
        EXPECT_EQ(DansLAir({0, distance * 1.5, 10}, face), false) << distance;
        EXPECT_EQ(DansLAir({0, distance / 2, 30}, face), std::nullopt) << distance;
    }
}
