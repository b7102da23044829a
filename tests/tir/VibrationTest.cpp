#include "tir/Vibration.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talvex;

namespace
{

const FormatSettings fr = FormatSettings::francais();

ParametresTir Loi()
{
    ParametresTir p;
    p.loiK = 1140;
    p.loiBeta = 1.6;
    p.distanceOuvrage = 300;
    p.vitesseLimite = 10;
    return p;
}

} // namespace

// K = 1140, beta = 1.6, D = 300 m, Q = 100 kg: D / sqrt(Q) = 30, PPV = 1140 x 30^-1.6, about
// 4.94 mm/s; the velocity reaches 10 mm/s at sqrt(100) x (1140 / 10)^(1 / 1.6) = 193.0 m,
// written rounded up.
TEST(Vibration, CasCalculeALaMain)
{
    ParametresTir p = Loi();
    const EstimationVibration v = EstimeVibration(100, p);
    EXPECT_DOUBLE_EQ(*v.chargeInstantanee, 100);
    EXPECT_DOUBLE_EQ(*v.distanceReduite, 30);
    EXPECT_NEAR(*v.vitesse, 4.94, 0.005);
    EXPECT_NEAR(*v.distanceLimite, 193.0, 0.05);
    EXPECT_EQ(TextesVibration(v, p, fr),
              QStringList({"Charge par retard : 100,0 kg (fenêtre de 8 ms)",
                           "Distance réduite : 30,00 m/kg^1/2",
                           "Vitesse particulaire estimée (loi de site) : 4,94 mm/s",
                           "Distance où la vitesse atteint 10 mm/s (loi de site) : 194 m"}));
    // At the limit distance the law gives the limit back.
    p.distanceOuvrage = *v.distanceLimite;
    EXPECT_NEAR(*EstimeVibration(100, p).vitesse, 10, 1e-9);

    // An exponent at the small end of its range puts the distance past any number: none, and
    // the text says why rather than "INF".
    p.loiK = 100000;
    p.loiBeta = 1e-6;
    p.vitesseLimite = 1;
    const EstimationVibration loin = EstimeVibration(100, p);
    EXPECT_FALSE(loin.distanceLimite);
    EXPECT_EQ(TextesVibration(loin, p, fr).last(),
              QStringLiteral("Distance où la vitesse atteint 1 mm/s (loi de site) : hors de portée "
                             "(exposant β trop petit)"));
}

// Each figure needs its own inputs; without K or beta there is no estimate, and its texts
// never speak of the site law.
TEST(Vibration, FiguresSansLeursDonnees)
{
    const struct {
        const char *cas;
        std::optional<double> ParametresTir::*retire;
        double charge;
        bool reduite;
        bool vitesse;
        bool limite;
    } cas[] = {
        {"sans K", &ParametresTir::loiK, 100, true, false, false},
        {"sans beta", &ParametresTir::loiBeta, 100, true, false, false},
        {"sans distance", &ParametresTir::distanceOuvrage, 100, false, false, true},
        {"sans limite", &ParametresTir::vitesseLimite, 100, true, true, false},
        {"sans charge", nullptr, 0, false, false, false},
    };
    for (const auto &c : cas) {
        ParametresTir p = Loi();
        if (c.retire)
            p.*c.retire = std::nullopt;
        const EstimationVibration v = EstimeVibration(c.charge, p);
        EXPECT_EQ(v.chargeInstantanee, c.charge) << c.cas;
        EXPECT_EQ(v.distanceReduite.has_value(), c.reduite) << c.cas;
        EXPECT_EQ(v.vitesse.has_value(), c.vitesse) << c.cas;
        EXPECT_EQ(v.distanceLimite.has_value(), c.limite) << c.cas;
        const QString textes = TextesVibration(v, p, fr).join(QLatin1Char('\n'));
        EXPECT_EQ(textes.contains(QStringLiteral("loi de site")), p.loiK && p.loiBeta && c.charge)
            << c.cas << ": " << textes.toStdString();
    }
    EXPECT_EQ(TextesVibration(EstimeVibration(100, ParametresTir{}), ParametresTir{}, fr),
              QStringList({"Charge par retard : 100,0 kg (fenêtre de 8 ms)",
                           "Distance réduite : sans distance de l'ouvrage",
                           "Vitesse particulaire : non estimée (constantes K et β non "
                           "renseignées)"}));
}

// Fronts are fired apart: the largest of their charges per delay counts; no hole, no figure.
TEST(Vibration, DesSequencesLaPlusGrandeChargeParRetard)
{
    std::vector<SequenceTir> sequences(3);
    const double charges[] = {40.0, 93.5, 12.0};
    for (int i = 0; i < 3; ++i) {
        sequences[i].trous.resize(1);
        sequences[i].chargeParRetard.charge = charges[i];
    }
    EXPECT_DOUBLE_EQ(*EstimeVibration(sequences, Loi()).chargeInstantanee, 93.5);
    const EstimationVibration vide = EstimeVibration(std::vector<SequenceTir>{}, Loi());
    EXPECT_FALSE(vide.chargeInstantanee);
    EXPECT_EQ(TextesVibration(vide, Loi(), fr),
              QStringList{QStringLiteral("Charge par retard : aucun trou")});
}
