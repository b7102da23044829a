#include "files/FaceScanneeReleve.h"
#include "ScansEssai.h"
#include "format/ErreurConversion.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/TriangulationScan.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace talvex;
using essai::Patch;

namespace
{

// A face leaning back, x = 25 + 0.2 z in the survey's frame, seen by five profiles 5 degrees
// apart; vertical holes 3.3 m behind the crest, 12 m drilled, 2 m of stemming.
constexpr double Pente = 0.2;
constexpr double Pied = 25;
const ParametresControle Controle{3.3, 2.0};
const Georeference Station{512345.6, 6771620.6, 210.0, 37.5, true};

double Rad(double degres)
{
    return degres * std::numbers::pi / 180;
}

std::unique_ptr<TReleve> FaceInclinee()
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 5; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        p.LongueurForee = 12;
        p.AngleHorizontal = -15 + 5 * i;
        const double h = Rad(p.AngleHorizontal);
        auto place = [h](double z, double recul) {
            const double d = (Pied + Pente * z) / std::cos(h) + recul;
            return TPoint{d * std::cos(h), -d * std::sin(h), z};
        };
        p.TeteTrou = place(10, 3.3);
        for (int k = 1; k <= 13; ++k)
            p.PointsFront[k] = place(11.0 - k, 0);
        CalculPointTrou(p.AngleHorizontal, p);
    }
    return r;
}

// The face x = forme(y, z) sampled every 5 cm over y in [-6, 6] and z in [-3, 11], in site
// coordinates, two triangles a cell.
Patch Echantillon(const std::function<double(double, double)> &forme, double yMax = 6)
{
    Patch p;
    const int colonnes = static_cast<int>(std::lround((yMax + 6) / 0.05)) + 1, lignes = 281;
    p.colonnes = colonnes;
    for (int j = 0; j < lignes; ++j)
        for (int i = 0; i < colonnes; ++i) {
            const double y = -6 + 0.05 * i, z = -3 + 0.05 * j;
            p.points.push_back(Station.site({forme(y, z), y, z}));
        }
    for (int j = 0; j + 1 < lignes; ++j)
        for (int i = 0; i + 1 < colonnes; ++i) {
            const auto s = static_cast<std::uint32_t>(j * colonnes + i);
            const auto c = static_cast<std::uint32_t>(colonnes);
            p.triangles.push_back({s, s + 1, s + c + 1});
            p.triangles.push_back({s, s + c + 1, s + c});
        }
    return p;
}

double Plan(double, double z)
{
    return Pied + Pente * z;
}

double DistancePlan(Vecteur3 p)
{
    return (p.x - Pente * p.z - Pied) / std::sqrt(1 + Pente * Pente);
}

class FaceScanneeReleveTest : public ::testing::Test
{
protected:
    FacesScannees faces(const QString &nom, const QByteArray &octets)
    {
        const QString chemin = dossier_.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        f.close();
        return LectureFaceScanneeReleve(chemin, *releve_, Station, {}).faces;
    }

    QTemporaryDir dossier_;
    std::unique_ptr<TReleve> releve_ = FaceInclinee();
};

} // namespace

TEST_F(FaceScanneeReleveTest, FacePlaneDansChaqueFormat)
{
    const Patch plan = Echantillon(Plan);
    struct Cas {
        const char *nom;
        QByteArray octets;
        double tolerance; // LAS keeps millimetres
    };
    const Cas cas[] = {
        {"plan.ply", essai::Ply(plan, essai::Codage::PetitBoutiste, true), 1e-6},
        {"plan-gros.ply", essai::Ply(plan, essai::Codage::GrosBoutiste, true), 1e-6},
        {"plan.las", essai::Las(plan, {2, 0, 20}), 2e-3},
        {"plan.xyz", essai::Texte(plan, ' ', '.', "x y z i\n"), 1e-6},
        {"plan.obj", essai::Obj(plan), 1e-6},
        {"plan.dxf", essai::Dxf(plan), 1e-6},
    };
    const std::vector<LigneControle> bande = ControleReleve(ContexteTir(*releve_), Controle);
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<LigneControle> lignes = ControleReleve(
            ContexteTir(*releve_, {}, {}, {}, faces(QString::fromLatin1(c.nom), c.octets)),
            Controle);
        ASSERT_EQ(lignes.size(), 5u);
        for (size_t k = 0; k < lignes.size(); ++k) {
            const TProfil &p = releve_->ProfilTrous[lignes[k].indexProfil];
            const TraceTrou partie = PartieChargee(p, nullptr, Controle.bourrage);
            const double attendu =
                std::min(DistancePlan(partie.points.front()), DistancePlan(partie.points.back()));
            ASSERT_TRUE(lignes[k].minimum3D);
            EXPECT_NEAR(lignes[k].minimum3D->banquette, attendu, c.tolerance);
            EXPECT_EQ(lignes[k].etat, EtatBanquette::Conforme);
            // The band holds the plane between the profiles: the inner holes agree with it.
            if (k > 0 && k + 1 < lignes.size()) {
                EXPECT_NEAR(lignes[k].minimum3D->banquette, bande[k].minimum3D->banquette,
                            c.tolerance);
            }
        }
    }
}

// A cone-shaped hollow 1.5 m deep and 0.9 m in radius, dented into the rock between the profiles
// at 0 and 5 degrees, which neither profile crosses.
constexpr double CreuxY = -1.3, CreuxZ = 5.0, Rayon = 0.9, Profondeur = 1.5;

double Creux(double y, double z)
{
    const double rho = std::hypot(y - CreuxY, z - CreuxZ);
    return Plan(y, z) + Profondeur * std::max(0.0, 1 - rho / Rayon);
}

double Bosse(double y, double z)
{
    return 2 * Plan(y, z) - Creux(y, z);
}

// The least distance from a segment to the dent, sampled every 2 mm over its disc: the
// expected minimum worked out from the dent's shape, not from any triangulation.
double MinimumCreux(Vecteur3 a, Vecteur3 b)
{
    double meilleur = INFINITY;
    for (double y = CreuxY - Rayon; y <= CreuxY + Rayon; y += 0.002)
        for (double z = CreuxZ - Rayon; z <= CreuxZ + Rayon; z += 0.002) {
            const Vecteur3 q{Creux(y, z), y, z};
            const Vecteur3 ab = b - a;
            const double t = std::clamp(Scalaire(q - a, ab) / Norme2(ab), 0.0, 1.0);
            meilleur = std::min(meilleur, std::sqrt(Norme2(q - (a + t * ab))));
        }
    return meilleur;
}

TEST_F(FaceScanneeReleveTest, CreuxEntreDeuxProfilsQueLaBandeNeVoitPas)
{
    const std::vector<LigneControle> bande = ControleReleve(ContexteTir(*releve_), Controle);
    // As a mesh used as it is, and as a cloud triangulated from the station.
    for (const bool maillage : {true, false}) {
        const auto scan = [&](const char *nom, double (*forme)(double, double)) {
            const Patch p = Echantillon(forme);
            return ControleReleve(
                ContexteTir(*releve_, {}, {}, {},
                            faces(QString::fromLatin1(nom) + (maillage ? ".ply" : ".las"),
                                  maillage ? essai::Ply(p, essai::Codage::PetitBoutiste, true)
                                           : essai::Las(p, {2, 0, 20}))),
                Controle);
        };
        const std::vector<LigneControle> creux = scan("creux", Creux);
        const std::vector<LigneControle> bosse = scan("bosse", Bosse);
        // The holes of the profiles at 0 and 5 degrees.
        for (const size_t k : {size_t(2), size_t(3)}) {
            SCOPED_TRACE(testing::Message() << k << (maillage ? " maillage" : " nuage"));
            EXPECT_EQ(bande[k].etat, EtatBanquette::Conforme);
            const TProfil &p = releve_->ProfilTrous[creux[k].indexProfil];
            const TraceTrou partie = PartieChargee(p, nullptr, Controle.bourrage);
            const double attendu = MinimumCreux(partie.points.front(), partie.points.back());
            ASSERT_LT(attendu, Controle.seuil);
            EXPECT_NEAR(creux[k].minimum3D->banquette, attendu, 0.05);
            EXPECT_EQ(creux[k].etat, EtatBanquette::BanquetteFaible);
            // Rock standing out only adds burden (LAS keeps millimetres).
            EXPECT_GE(bosse[k].minimum3D->banquette, bande[k].minimum3D->banquette - 2e-3);
            EXPECT_EQ(bosse[k].etat, EtatBanquette::Conforme);
        }
    }
}

TEST_F(FaceScanneeReleveTest, ScanQuiSArreteAvantUnTrou)
{
    // y from -6 to -1.5 m: the holes at -10, -5 and 0 degrees (y 4.9, 2.4 and 0) are left
    // uncovered.
    const std::vector<LigneControle> lignes = ControleReleve(
        ContexteTir(*releve_, {}, {}, {},
                    faces(QStringLiteral("court.ply"),
                          essai::Ply(Echantillon(Plan, -1.5), essai::Codage::PetitBoutiste, true))),
        Controle);
    ASSERT_EQ(lignes.size(), 5u);
    const EtatBanquette attendus[] = {EtatBanquette::NonCouverte, EtatBanquette::NonCouverte,
                                      EtatBanquette::NonCouverte, EtatBanquette::Conforme,
                                      EtatBanquette::Conforme};
    for (size_t k = 0; k < lignes.size(); ++k)
        EXPECT_EQ(lignes[k].etat, attendus[k]) << k;
}

TEST_F(FaceScanneeReleveTest, ReductionAuCorridorEtALaGrille)
{
    const QString chemin = dossier_.filePath(QStringLiteral("plan.las"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(essai::Las(Echantillon(Plan), {2, 0, 20}));
    f.close();
    ReglagesScan grossier;
    grossier.grille = 0.2;
    const FaceScanneeReleve fin = LectureFaceScanneeReleve(chemin, *releve_, Station, {});
    const FaceScanneeReleve gros = LectureFaceScanneeReleve(chemin, *releve_, Station, grossier);
    EXPECT_EQ(fin.pointsLus, 241u * 281u);
    // Some 5 cm cubes hold two samples of the leaning face.
    EXPECT_GT(fin.pointsRetenus, fin.pointsLus / 2);
    EXPECT_LT(gros.pointsRetenus, fin.pointsLus / 10);
    EXPECT_GT(gros.pointsRetenus, fin.pointsLus / 20);
    // Taken in the instrument's frame, the site coordinates lie far outside every corridor.
    ReglagesScan station;
    station.repere = RepereScan::Station;
    const FaceScanneeReleve hors = LectureFaceScanneeReleve(chemin, *releve_, Station, station);
    EXPECT_EQ(hors.pointsRetenus, 0u);
    EXPECT_TRUE(hors.faces.vide());
}

TEST_F(FaceScanneeReleveTest, ProfilsContreLeScanEtGisementFaux)
{
    const QByteArray plan = essai::Ply(Echantillon(Plan), essai::Codage::PetitBoutiste, true);
    const std::vector<LigneControle> justes = ControleReleve(
        ContexteTir(*releve_, {}, {}, {}, faces(QStringLiteral("plan.ply"), plan)), Controle);
    Georeference faux = Station;
    faux.gisement += 12;
    const QString chemin = dossier_.filePath(QStringLiteral("plan.ply"));
    const std::vector<LigneControle> decales =
        ControleReleve(ContexteTir(*releve_, {}, {}, {},
                                   LectureFaceScanneeReleve(chemin, *releve_, faux, {}).faces),
                       Controle);
    EXPECT_FALSE(ControleReleve(ContexteTir(*releve_), Controle).front().ecartScan);
    int alertes = 0;
    for (size_t k = 0; k < justes.size(); ++k) {
        ASSERT_TRUE(justes[k].ecartScan && decales[k].ecartScan);
        EXPECT_LT(justes[k].ecartScan->max, 1e-9);
        EXPECT_GE(decales[k].ecartScan->max, decales[k].ecartScan->mediane);
        alertes += decales[k].ecartScan->mediane > EcartScanAlerte;
    }
    // Turned 12 degrees about the station, the plane crosses the true one near one profile
    // and stands off the others.
    EXPECT_GE(alertes, 4);
}

// The progress covers the reading, then the faces made, never going back; a stop asked once the
// reading is done still stops the work, which then fails rather than hand faces back.
TEST_F(FaceScanneeReleveTest, ProgressionEtArretPendantLaTriangulation)
{
    const QString chemin = dossier_.filePath(QStringLiteral("plan.las"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(essai::Las(Echantillon(Plan), {2, 0, 20}));
    f.close();
    // A second front far off: the faces are made front by front.
    TProfil &loin = releve_->ProfilTrous[6];
    loin = releve_->ProfilTrous[5];
    loin.NumeroFront = 2;
    loin.NumeroTrou = 6;
    for (TPoint *p : {&loin.TeteTrou, &loin.PointsFront[1], &loin.PointsFront[13]})
        p->Y += 500;

    for (const bool arret : {false, true}) {
        SCOPED_TRACE(arret);
        SuiviLecture suivi;
        std::vector<double> parts;
        suivi.progression = [&](double part) {
            parts.push_back(part);
            if (arret && part > 0.8)
                suivi.annule = true;
        };
        if (arret) {
            EXPECT_THROW(LectureFaceScanneeReleve(chemin, *releve_, Station, {}, &suivi),
                         ErreurConversion);
        } else {
            const FaceScanneeReleve lu =
                LectureFaceScanneeReleve(chemin, *releve_, Station, {}, &suivi);
            EXPECT_EQ(lu.frontsNonAtteints, std::vector<int>{2});
            EXPECT_NE(lu.faces.du(1), nullptr);
        }
        ASSERT_FALSE(parts.empty());
        EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
        EXPECT_NEAR(parts.back(), arret ? 0.9 : 1.0, 1e-9);
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(),
                                [](double p) { return std::abs(p - 0.8) < 1e-9; }));
    }
}

// A stop asked before the triangulation leaves no face.
TEST(TriangulationScan, ArretDemande)
{
    std::vector<Vecteur3> points;
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 50; ++j)
            points.push_back({20, -1.25 + 0.05 * i, 0.05 * j});
    const std::atomic<bool> libre{false}, arrete{true};
    EXPECT_FALSE(TriangulationScan(points, 4, &libre).vide());
    EXPECT_TRUE(TriangulationScan(points, 4, &arrete).vide());
}
