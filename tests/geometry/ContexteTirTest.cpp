#include "geometry/ContexteTir.h"
#include "geometry/GeometrieTrou.h"

#include <gtest/gtest.h>

#include <memory>

using namespace talvex;

namespace
{

// Two profiles of front 1 facing a vertical face at X = 10: one strip of the band between them.
std::unique_ptr<TReleve> DeuxProfils()
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 2; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        p.TeteTrou = {13, 3.0 * i, 10};
        for (int k = 1; k <= 4; ++k)
            p.PointsFront[k] = {10, 3.0 * i, 12.0 - 3 * k};
        CalculPointTrou(0, p);
    }
    return r;
}

} // namespace

// The context keeps the survey as it was built from, and its copies share it (a worker thread
// reads the document's without a copy of the survey).
TEST(ContexteTir, FigeLeReleveEtLePartage)
{
    auto r = DeuxProfils();
    ParametresTir p;
    p.bourrage = 2.5;
    const ContexteTir contexte(*r, p);
    r->ProfilTrous[1].TeteTrou.X = 99;
    EXPECT_EQ(contexte.releve().ProfilTrous[1].TeteTrou.X, 13);
    EXPECT_EQ(contexte.parametres().bourrage, 2.5);
    const ContexteTir copie = contexte;
    EXPECT_EQ(&copie.releve(), &contexte.releve());
    EXPECT_EQ(ContexteTir().releve().ProfilTrous[1].NumeroFront, 0);
}

// A front reads its scanned face when the scan gives one, else the band of its profiles.
TEST(ContexteTir, FaceScanneeSinonBande)
{
    const auto r = DeuxProfils();
    const ContexteTir bande(*r);
    EXPECT_FALSE(bande.faceScannee(1));
    EXPECT_EQ(bande.surface(1)->nombreTriangles(), SurfaceDuFront(*r, 1).nombreTriangles());
    EXPECT_GT(bande.surface(1)->nombreTriangles(), 0u);

    FacesScannees faces;
    faces.ajoute(1, SurfaceFront({{10, 0, 0}, {10, 9, 0}, {10, 0, 9}}, {{0, 1, 2}}, {1}));
    const ContexteTir scanne(*r, {}, {}, {}, faces);
    EXPECT_TRUE(scanne.faceScannee(1));
    EXPECT_EQ(scanne.surface(1)->nombreTriangles(), 1u);
    EXPECT_EQ(scanne.surface(1).get(), faces.du(1));
}
