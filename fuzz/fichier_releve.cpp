// Any survey file either loads or stops with ErreurConversion; what loaded must compute,
// measure and write again. Anything else escaping is a finding.
#include "files/LectureFichierDonneesTraitees.h"
#include "files/SauvegardeReleve.h"
#include "format/ErreurConversion.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace talvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static const auto releve = std::make_unique<TReleve>();
    const FormatSettings f = FormatSettings::francais();
    releve->initialise();
    try {
        LectureTexteDonneesTraitees(
            QByteArray(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille)),
            QStringLiteral("fuzz.rel"), *releve, f);
    } catch (const ErreurConversion &) {
    }
    CalculPointsTrouReleveTraite(*releve);
    if (releve->ProfilTrous[1].NumeroFront != 0)
        for (int i = 1; i <= DernierProfilParFront(*releve); ++i) {
            (void)CalculBanquette(releve->ProfilTrous[i]);
            (void)CalculHauteurFront(releve->ProfilTrous[i]);
        }
    (void)TexteReleve(*releve, f);
    return 0;
}
