/*
 * Checks the blasting parameters in three ways: saved and loaded again without loss, refused with
 * a precise French message when the JSON is faulty, and completed by derived values when some are
 * unset. Unset and zero are distinct states throughout, in the file as in memory.
 */
#include "files/FichierParametres.h"
#include "format/ErreurConversion.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvex;

TEST(FichierParametres, AllerRetourEnPleinePrecisionSurLeDisque)
{
    ParametresTir p;
    // The sum is 0.30000000000000004, which only comes back equal if about 17 significant digits
    // are written.
    p.banquettePrevue = 0.1 + 0.2; // not representable in a few digits
    p.bourrage = 3.5;
    p.seuil = 0; // set to zero is not unset
    p.diametre = 115;
    p.est = -123456.789012345;
    p.gisement = 237.5;
    p.loiK = 1e-300;
    QTemporaryDir dossier;
    const QString nom = NomParametresAssocie(dossier.filePath(QStringLiteral("chantier.rel")));
    // The parameter file sits beside the survey, with .rel replaced by .tir.
    EXPECT_TRUE(nom.endsWith(QStringLiteral("/chantier.tir")));
    EnregistrementParametres(nom, p);
    EXPECT_EQ(ChargementParametres(nom), p);
    // Unset parameters are absent, not written as zero.
    EXPECT_FALSE(TexteParametres(p).contains("densite_roche"));
    EXPECT_TRUE(TexteParametres(p).contains("\"seuil_banquette\": 0"));
}

TEST(FichierParametres, FichiersFautifsNommesEnFrancais)
{
    // Wraps a parameters object in a valid header, so that only the parameters can be at fault.
    const auto avec = [](const char *parametres) {
        return QByteArray(R"({"format": "talvex-tir", "version": 1, "parametres": )") + parametres +
               "}";
    };
    const struct {
        QByteArray texte;
        const char *message;
    } cas[] = {
        {"{pas du json", "ce n'est pas un texte JSON lisible"},
        {"[1, 2]", "ce n'est pas un texte JSON lisible"},
        {R"({"format": "autre", "version": 1, "parametres": {}})", "« format » n'est pas"},
        {R"({"format": "talvex-tir", "version": 2, "parametres": {}})",
         "« version » : « 2 » n'est pas une version connue"},
        {R"({"format": "talvex-tir", "version": 1})", "« parametres » manque"},
        {avec(R"({"bourage": 3})"), "clé « bourage » inconnue"},
        {avec(R"({"bourrage": "3,5"})"), "« bourrage » : « 3,5 » n'est pas un nombre"},
        {avec(R"({"bourrage": -2})"), "« bourrage » : « -2 » doit être positif ou nul"},
        {avec(R"({"inclinaison_maximale": 12.5})"),
         "« inclinaison_maximale » : « 12.5 » doit être un nombre entier de degrés"},
        {avec(R"({"trous_par_retard": 0})"), "« trous_par_retard » : « 0 » doit être un nombre"},
        {avec(R"({"diametre": true})"), "« diametre » : « true » n'est pas un nombre"},
    };
    // The first fault must throw: reaching the line after the call is itself a failure. Only a
    // fragment of each message is compared, after the common opening.
    for (const auto &c : cas) {
        try {
            LectureParametres(c.texte);
            ADD_FAILURE() << c.texte.constData();
        } catch (const ErreurConversion &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Fichier de paramètres de tir : ")));
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message)))
                << e.message().toStdString();
        }
    }
}

TEST(ParametresTir, ValeursEffectives)
{
    ParametresTir p;
    // With nothing set there is no diameter to derive from, and both values are 0.
    EXPECT_EQ(p.bourrageEffectif(), 0);
    EXPECT_EQ(p.seuilEffectif(), 0);
    p.diametre = 115;
    // 25 diameters of 115 mm make 2875 mm, given here in metres.
    EXPECT_DOUBLE_EQ(p.bourrageEffectif(), 2.875);
    EXPECT_DOUBLE_EQ(p.seuilEffectif(), 2.875); // no planned burden: 25 diameters
    p.banquettePrevue = 0.3;
    EXPECT_EQ(p.seuilEffectif(), 0); // never below 0
    p.banquettePrevue = 4;
    // The planned burden now takes precedence over the diameter: 4 gives 3.5, while 0.3 above
    // stopped at 0.
    EXPECT_EQ(p.seuilEffectif(), 3.5);
    EXPECT_EQ(p.reculMaximalEffectif(), 12);
    p.seuil = 2;
    p.bourrage = 3;
    // A value set explicitly wins over the derived one, for the threshold and the stemming alike.
    EXPECT_EQ(p.seuilEffectif(), 2);
    EXPECT_EQ(p.bourrageEffectif(), 3);
}
