#include "geometry/MesuresAffichees.h"

#include "format/NombreTexte.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

namespace talvex
{

namespace
{

// Everything but the volume, which needs the subdrilling as shown.
MesuresAffichees SansVolume(const TProfil &profil)
{
    MesuresAffichees m;
    m.Profil = profil;
    m.LongueurForee = LongueurForeeEffective(profil);
    m.LongueurParDefaut = SansLongueurForee(profil);
    m.HauteurFront = CalculHauteurFront(profil);
    m.Surforation = CalculSurforation(profil);
    m.Banquette = CalculBanquette(profil);
    m.Section = BanquetteDeRoche(m.Banquette) * m.LongueurForee; // CalculSection, one walk
    return m;
}

} // namespace

MesuresAffichees CalculMesuresAffichees(const TProfil &profil)
{
    MesuresAffichees m = SansVolume(profil);
    m.Volume = CalculVolume(m.Profil, SurforationAffichee(profil), m.Banquette);
    return m;
}

double SurforationAffichee(const TProfil &profil)
{
    // F3's decimal rounding, ties away from zero, is the rule: whichever separator the text
    // has, the value read back is the same.
    const FormatSettings f = FormatSettings::francais();
    return StrToFloat(F3(CalculSurforation(profil), f), f);
}

std::vector<NiveauAffiche> NiveauxAffiches(const TProfil &profil)
{
    // Hole points count from 1, so point k lands at index k - 1 of the result.
    const int n = DernierPoint(profil.PointsTrou);
    std::vector<NiveauAffiche> niveaux;
    niveaux.reserve(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k)
        niveaux.push_back({BanquetteNiveau(profil, k), DistanceTete(profil, k)});
    return niveaux;
}

} // namespace talvex
