#include "FormatsFichier.h"
#include "JsonReleve.h"
#include "format/ErreurConversion.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace talvex;

namespace
{

std::string Relu(std::FILE *fichier)
{
    std::string texte;
    std::rewind(fichier);
    char bloc[4096];
    for (size_t lus; (lus = std::fread(bloc, 1, sizeof bloc, fichier)) > 0;)
        texte.append(bloc, lus);
    return texte;
}

} // namespace

// The largest survey's text (about 1 MB) crosses the written-out buffer many times: the
// file receives exactly the text made in memory; a full device is an error, not a success.
TEST(JsonReleveFlux, CommeEnMemoireEtEchecSignale)
{
    const FormatSettings f = FormatSettings::francais();
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatParNom(QStringLiteral("instrument")).lecture,
                     QStringLiteral(TALVEX_SAMPLES "/largest.txt"), *releve, f);
    const std::string attendu = JsonReleve(*releve, f);
    ASSERT_GT(attendu.size(), 500000u);

    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> fichier(std::tmpfile(), std::fclose);
    ASSERT_NE(fichier, nullptr);
    JsonReleve(*releve, f, fichier.get());
    EXPECT_EQ(Relu(fichier.get()), attendu);

    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> plein(std::fopen("/dev/full", "w"),
                                                                 std::fclose);
    ASSERT_NE(plein, nullptr);
    EXPECT_THROW(JsonReleve(*releve, f, plein.get()), ErreurConversion);
}
