// Any track file either reads, for the sample survey, or stops with ErreurConversion; the
// tracks it gave must make finite holes the burden check can follow. Anything else escaping
// is a finding.
#include "files/LectureFichierDonneesTraitees.h"
#include "files/LectureForages.h"
#include "format/ErreurConversion.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/TraceTrou.h"
#include "model/Parcours.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace talvex;

namespace
{

// The reading comes first because the hole points are worked out from the profiles it fills.
std::unique_ptr<TReleve> ReleveEchantillon()
{
    auto releve = std::make_unique<TReleve>();
    LectureFichierDonneesTraitees(QStringLiteral(TALVEX_RELEVE_FORAGES), *releve,
                                  FormatSettings::francais());
    CalculPointsTrouReleveTraite(*releve);
    return releve;
}

bool Fini(Vecteur3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Profiles are numbered from 1. A NaN or infinite coordinate aborts, which the fuzzer records as a
// crash; the check's result is dropped, since here it only has to finish.
void SuitLesForages(const TReleve &releve, const Forages &forages)
{
    for (int i = 1; i <= DernierProfilParFront(releve); ++i) {
        const TProfil &profil = releve.ProfilTrous[i];
        for (const Vecteur3 &point : TraceDuTrou(profil, forages.du(profil)).points)
            if (!Fini(point))
                std::abort();
    }
    (void)ControleReleve(ContexteTir(releve, {}, forages), {3, 2.5});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    // Built on the first call and shared by later inputs. It stays outside the try, so a sample
    // survey that fails to load is not mistaken for a rejected track file.
    static const std::unique_ptr<TReleve> releve = ReleveEchantillon();
    Forages forages;
    try {
        // QByteArray copies the bytes and adds a terminating zero, which the fuzzer's buffer
        // lacks.
        forages = LectureForages(
            QByteArray(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille)),
            *releve, FormatSettings::francais());
    } catch (const ErreurConversion &) {
        return 0;
    }
    // Outside the try, so an ErreurConversion thrown while following the tracks escapes as a
    // finding.
    SuitLesForages(*releve, forages);
    return 0;
}
