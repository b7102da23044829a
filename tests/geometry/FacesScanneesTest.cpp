#include "geometry/FacesScannees.h"

#include <gtest/gtest.h>

using namespace talvex;

namespace
{

// Two profiles of front 1 whose face lines lie on the plane x = 20, and that plane as the
// front's scanned face: every distance 0 until a point moves.
std::unique_ptr<TReleve> DeuxProfils()
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 2; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        for (int k = 1; k <= 5; ++k)
            p.PointsFront[k] = {20, 2.0 * i, 10.0 - 2 * k};
    }
    return r;
}

SurfaceFront Plan()
{
    return SurfaceFront({{20, -10, -10}, {20, 10, -10}, {20, 10, 20}, {20, -10, 20}},
                        {{0, 1, 2}, {0, 2, 3}}, {2});
}

} // namespace

// The distances kept with the faces are those of the profiles as measured; a profile whose
// face points or front changed since is measured again, and one whose front has no face has
// none.
TEST(FacesScannees, EcartsGardesTantQueLeProfilNeChangePas)
{
    const auto releve = DeuxProfils();
    FacesScannees faces;
    faces.ajoute(1, Plan());
    faces.mesureEcarts(*releve);

    TProfil avance = releve->ProfilTrous[1];
    avance.PointsFront[3].X = 19.25;
    TProfil ailleurs = releve->ProfilTrous[2];
    ailleurs.NumeroFront = 2;
    struct Cas {
        const char *nom;
        int index;
        TProfil profil;
        std::optional<double> max;
    };
    const Cas cas[] = {
        {"tel que mesuré", 2, releve->ProfilTrous[2], 0.0},
        {"un point avancé", 1, avance, 0.75},
        {"un autre front", 2, ailleurs, std::nullopt},
        // Measured for index 1 only: another index is measured now.
        {"autre index", 3, avance, 0.75},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<EcartScan> e = faces.ecart(c.index, c.profil);
        ASSERT_EQ(e.has_value(), c.max.has_value());
        if (e) {
            EXPECT_NEAR(e->max, *c.max, 1e-12);
        }
    }

    // The copies share what was measured; a front taken away has none.
    FacesScannees copie = faces;
    copie.retire(1);
    EXPECT_FALSE(copie.ecart(2, releve->ProfilTrous[2]));
    EXPECT_TRUE(faces.ecart(2, releve->ProfilTrous[2]));
}
