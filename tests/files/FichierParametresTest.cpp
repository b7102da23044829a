/*
 * Checks that blast parameters survive a trip through their JSON text, and that bad values are
 * refused with the expected French messages. Two helpers turn refusals into strings: one wraps a
 * parameters object in a valid file text and reads it whole, the other reads one typed value
 * against its description. Both give an empty string on acceptance, so a test can send the same
 * value down both paths and compare the outcomes. The readers report a refusal by throwing
 * ErreurConversion; another exception type would escape the helpers and fail the test.
 */
#include "files/FichierParametres.h"
#include "format/ErreurConversion.h"
#include "model/SaisieParametre.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvex;

// The final comparison is exact, so the writer must give enough digits for each double to come
// back unchanged: 3.1 + 0.2 is 3.3000000000000003, and writing it as 3.3 would fail.
TEST(FichierParametres, AllerRetourEnPleinePrecisionSurLeDisque)
{
    ParametresTir p;
    p.banquettePrevue = 3.1 + 0.2; // not representable in a few digits
    p.bourrage = 3.5;
    p.seuil = 0; // set to zero is not unset
    p.diametre = 115;
    p.est = -123456.789012345;
    p.gisement = 237.5;
    p.loiK = 123.456789012345678;
    p.dateTir = QDateTime(QDate(2027, 1, 3), QTime(14, 30));
    // Ł exists in neither Latin-1 nor Windows-1252, so the name comes back whole only if the text
    // is handled as Unicode.
    p.boutefeu = QString::fromUtf8("Noël Łukasz");
    p.produit = QStringLiteral("Émulsion encartouchée 50 mm");
    QTemporaryDir dossier;
    // The name is the survey's with .rel replaced by .tir, in the same folder; the folder and its
    // content go when dossier is destroyed.
    const QString nom = NomParametresAssocie(dossier.filePath(QStringLiteral("chantier.rel")));
    EXPECT_TRUE(nom.endsWith(QStringLiteral("/chantier.tir")));
    EnregistrementParametres(nom, p);
    EXPECT_EQ(ChargementParametres(nom), p);
    // Unset parameters are absent, not written as zero.
    EXPECT_FALSE(TexteParametres(p).contains("densite_roche"));
    EXPECT_TRUE(TexteParametres(p).contains("\"seuil_banquette\": 0"));
}

TEST(FichierParametres, FichiersFautifsNommesEnFrancais)
{
    // The envelope is valid up to the parameters object, so a refusal can only come from what is
    // passed in.
    const auto avec = [](const char *parametres) {
        return QByteArray(R"({"format": "talvex-tir", "version": 1, "parametres": )") + parametres +
               "}";
    };
    const struct {
        QByteArray texte;
        // A fragment, searched anywhere in the message. The first five texts spoil the envelope
        // itself; the others go through avec and spoil one key or one value.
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
        {avec(R"({"bourrage": -2})"), "« bourrage » : « -2 » doit être compris entre 0 et 50 m"},
        {avec(R"({"inclinaison_maximale": 12.5})"),
         "« inclinaison_maximale » : « 12.5 » doit être un nombre entier de 0 à 89°"},
        {avec(R"({"rangees": 0})"), "« rangees » : « 0 » doit être un nombre entier de 1 à 6"},
        {avec(R"({"maille": "losange"})"),
         "« maille » : « losange » n'est pas l'un de « quinconce », « carree »"},
        {avec(R"({"amorcage": 1})"), "« amorcage » : « 1 » n'est pas l'un de « debut », « fin »"},
        {avec(R"({"diametre": true})"), "« diametre » : « true » n'est pas un nombre"},
    };
    for (const auto &c : cas) {
        try {
            // Reading must throw: the line after it runs only when a faulty text was accepted, and
            // prints that text.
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
    // With no diameter there is nothing to derive from, and both values fall back to 0.
    EXPECT_EQ(p.bourrageEffectif(), 0);
    EXPECT_EQ(p.seuilEffectif(), 0);
    // With a diameter and nothing else, the stemming is 25 diameters: 25 × 115 mm = 2.875 m.
    p.diametre = 115;
    EXPECT_DOUBLE_EQ(p.bourrageEffectif(), 2.875);
    EXPECT_DOUBLE_EQ(p.seuilEffectif(), 2.875); // no planned burden: 25 diameters
    // With a planned burden the threshold is that burden less 0.5 m: 0.3 - 0.5 would give -0.2 and
    // is held at 0, while 4 gives 3.5.
    p.banquettePrevue = 0.3;
    EXPECT_EQ(p.seuilEffectif(), 0); // never below 0
    p.banquettePrevue = 4;
    EXPECT_EQ(p.seuilEffectif(), 3.5);
    EXPECT_EQ(p.reculMaximalEffectif(), 12);
    // Explicit values win over derived ones: 2 replaces 3.5 and 3 replaces 2.875, with the
    // diameter and burden still set.
    p.seuil = 2;
    p.bourrage = 3;
    EXPECT_EQ(p.seuilEffectif(), 2);
    EXPECT_EQ(p.bourrageEffectif(), 3);
}

namespace
{

QString RefusFichier(const QByteArray &parametres)
{
    try {
        // The text before the parameters takes 53 bytes, so the object's opening brace is at
        // offset 53, counted from 0. The byte offsets expected in JsonStrict include it: a change
        // to this envelope shifts them.
        LectureParametres(R"({"format": "talvex-tir", "version": 1, "parametres": )" + parametres +
                          "}");
    } catch (const ErreurConversion &e) {
        return e.message();
    }
    return {};
}

struct CasRefus {
    QByteArray parametres;
    const char *message;
};

// Each file refused with a message holding the one given.
void VerifieRefus(std::initializer_list<CasRefus> cas)
{
    // An accepted file gives an empty string, which holds no fragment, so acceptance fails here
    // too. The second call runs only on failure, to print the message received.
    for (const CasRefus &c : cas)
        EXPECT_TRUE(RefusFichier(c.parametres).contains(QString::fromUtf8(c.message)))
            << RefusFichier(c.parametres).toStdString();
}

// The same value typed in a field or given as an option.
QString RefusSaisie(const DescriptionParametre &d, const QString &texte)
{
    try {
        // French settings, so decimals are typed with a comma; the last argument is the label the
        // message opens with.
        LectureParametre(d, texte, FormatSettings::francais(), QStringLiteral("Champ"));
    } catch (const ErreurConversion &e) {
        return e.message();
    }
    return {};
}

} // namespace

// A value is accepted or refused alike by the file, a companion option and a window field,
// with the same range in the message; figures that would overflow or vanish downstream
// (1e306 m, 1e-308 mm) are refused.
TEST(ParametresTir, DomainesLusAlikeParLeFichierEtLesSaisies)
{
    // Limits are tried from both sides: 50 passes and 50.001 does not, 359.99 passes and 360 does
    // not. For the planned burden, 0 stands apart from the range, so it passes while 0.3 is
    // refused.
    const struct {
        const char *cle;
        const char *valeur;
        const char *refus; // empty when accepted
    } cas[] = {
        {"bourrage", "0", ""},
        {"bourrage", "50", ""},
        {"bourrage", "50.001", "doit être compris entre 0 et 50 m"},
        {"diametre", "1e-308", "doit être compris entre 20 et 500 mm"},
        {"diametre", "1e306", "doit être compris entre 20 et 500 mm"},
        {"diametre", "20", ""},
        {"banquette_prevue", "0", ""},
        {"banquette_prevue", "0.3", "doit être 0 (aucune) ou compris entre 0,5 et 20 m"},
        {"banquette_prevue", "1e308", "doit être 0 (aucune) ou compris entre 0,5 et 20 m"},
        {"station_est", "1e306",
         "doit être compris entre -10\u00a0000\u00a0000 et 10\u00a0000\u00a0000 m"},
        {"station_est", "-10000000", ""},
        {"gisement_zero", "360", "doit être compris entre 0 et 360° (exclu)"},
        {"gisement_zero", "359.99", ""},
        {"recul_maximal", "0", "doit être compris entre 0 (exclu) et 100 m"},
        {"recul_maximal", "1000", "doit être compris entre 0 (exclu) et 100 m"},
        {"charges_par_trou", "4", "doit être un nombre entier de 1 à 3"},
        {"fenetre", "0", "doit être compris entre 0 (exclu) et 1000 ms"},
        {"surpression_limite", "1e308", "doit être compris entre 0 (exclu) et 200 dB"},
        {"inclinaison_minimale", "89", ""},
        {"loi_beta", "0", "doit être compris entre 0 (exclu) et 10"},
    };
    for (const auto &c : cas) {
        const auto &toutes = DescriptionsParametres();
        const auto d = std::find_if(toutes.begin(), toutes.end(), [&](const auto &x) {
            return QLatin1String(x.cle) == QLatin1String(c.cle);
        });
        // Must come before *d is used: an unknown key leaves d at the end, and the assertion
        // leaves the test there.
        ASSERT_NE(d, toutes.end()) << c.cle;
        const QString refus = QString::fromUtf8(c.refus);
        // The value goes in without quotes, as a JSON number with a decimal point.
        const QString fichier = RefusFichier(QStringLiteral("{\"%1\": %2}")
                                                 .arg(QLatin1String(c.cle), QLatin1String(c.valeur))
                                                 .toUtf8());
        // The field gets the same figure with a decimal comma: 50.001 becomes 50,001.
        const QString saisie = RefusSaisie(
            *d, QString::fromLatin1(c.valeur).replace(QLatin1Char('.'), QLatin1Char(',')));
        if (refus.isEmpty()) {
            EXPECT_EQ(fichier, QString()) << c.cle;
            EXPECT_EQ(saisie, QString()) << c.cle;
        } else {
            // Only the end is compared because the start differs: the file names the key, the
            // field its label, and each quotes the value in its own way.
            EXPECT_TRUE(fichier.endsWith(refus)) << fichier.toStdString();
            EXPECT_TRUE(saisie.endsWith(refus)) << saisie.toStdString();
        }
    }
}

// The blast's texts: strings on one line of at most 60 characters, the date as written.
TEST(FichierParametres, TextesDuTir)
{
    // In the raw literal, \n stays a JSON escape: the control character exists only once the
    // reader has decoded the string. The 61 letters are one over the limit.
    VerifieRefus({
        {R"({"boutefeu": 3})", "« boutefeu » : « 3 » n'est pas un texte"},
        {R"({"produit_explosif": "a\nb"})", "« produit_explosif » : pas de caractère de contrôle"},
        {"{\"boutefeu\": \"" + QByteArray(61, 'x') + "\"}", "« boutefeu » : 60 caractères au plus"},
        {R"({"date_tir": "03/01/2027 14:30"})",
         "« date_tir » : « 03/01/2027 14:30 » n'est pas une date et heure AAAA-MM-JJTHH:MM"},
    });
    EXPECT_EQ(RefusFichier(R"({"date_tir": "2027-01-03T14:30", "boutefeu": ""})"), QString());
}

// Qt's reader takes ".5" and "1." for numbers and keeps the last of two equal keys; the file
// is refused instead, at the byte, and a runaway value is quoted short.
TEST(FichierParametres, JsonStrict)
{
    VerifieRefus({
        {R"({"bourrage": .5})", "nombre « .5 » mal écrit (octet 66)"},
        {R"({"bourrage": 1.})", "nombre « 1. » mal écrit"},
        {R"({"bourrage": 01})", "ce n'est pas un texte JSON lisible (octet 68)"},
        {R"({"bourrage": 2, "bourrage": 3})", "clé « bourrage » donnée deux fois (octet 69)"},
        {R"({"bourrage": "x", "bourr\u0061ge": 3})", "clé « bourrage » donnée deux fois"},
        {R"({"bourrage": 2,})", "ce n'est pas un texte JSON lisible (octet 69)"},
    });
    // Exponents and signs are valid JSON and pass the strict reading: the refusal is about the
    // range, with -1.0e+1 quoted as -10.
    EXPECT_EQ(RefusFichier(R"({"bourrage": 2.5e0, "diametre": -1.0e+1})"),
              QStringLiteral("Fichier de paramètres de tir : « diametre » : « -10 » doit être "
                             "compris entre 20 et 500 mm"));
    const QString long_ = RefusFichier("{\"bourrage\": \"" + QByteArray(1 << 20, 'x') + "\"}");
    EXPECT_LT(long_.size(), 200);
    EXPECT_TRUE(long_.contains(QStringLiteral("…")));
    // Brackets nested 100,000 deep must end in a refusal, not exhaust the stack; which message
    // comes back is left open.
    EXPECT_FALSE(RefusFichier(QByteArray(100000, '[') + QByteArray(100000, ']')).isEmpty());
}

// A file of the first version, with the holes fired together the sequence now replaces,
// still opens: that key is left aside, the others read as before.
TEST(FichierParametres, AncienFichierAvecTrousParRetard)
{
    // Only loi_k may show in the result; a refusal of the old key as unknown would fail the test.
    const ParametresTir p = LectureParametres(
        R"({"format": "talvex-tir", "version": 1, "parametres": {"trous_par_retard": 3, "loi_k": 1140}})");
    ParametresTir attendu;
    attendu.loiK = 1140;
    EXPECT_EQ(p, attendu);
}

// A choice is written as its text and read back, from the file and from a field alike.
TEST(FichierParametres, ChoixEcritsEnTexte)
{
    // Choices are held in numeric fields, hence the casts; their text form appears on writing and
    // reading.
    ParametresTir p;
    p.maille = static_cast<double>(ChoixMaille::Carree);
    p.amorcage = static_cast<double>(ChoixAmorcage::Fin);
    p.critereConception = static_cast<double>(ChoixCritereConception::Ecart);
    p.rangees = 3;
    const QByteArray texte = TexteParametres(p);
    EXPECT_TRUE(texte.contains("\"maille\": \"carree\"")) << texte.constData();
    EXPECT_TRUE(texte.contains("\"amorcage\": \"fin\""));
    EXPECT_TRUE(texte.contains("\"critere_conception\": \"ecart\""));
    EXPECT_EQ(LectureParametres(texte), p);
    EXPECT_TRUE(LectureParametres(texte).mailleCarree());
    EXPECT_TRUE(LectureParametres(texte).critereEcart());
    const DescriptionParametre &maille = DescriptionDe(&ParametresTir::maille);
    const FormatSettings fr = FormatSettings::francais();
    // Spaces around the text and letter case are ignored; the first choice reads as 0.
    EXPECT_EQ(LectureParametre(maille, QStringLiteral(" Quinconce "), fr, QStringLiteral("x")), 0);
    EXPECT_EQ(TexteValeurParametre(maille, 1, fr), QStringLiteral("carree"));
    // The stored number is not an accepted spelling: a field must hold the text, though carree is
    // kept as 1.
    EXPECT_EQ(RefusSaisie(maille, QStringLiteral("1")),
              QStringLiteral("Champ : '1' n'est pas l'un de « quinconce », « carree »"));
}
