#include "views/DetailsProfil.h"

#include "format/NombreTexte.h"
#include "geometry/MesuresAffichees.h"
#include "views/VueProfil.h"

namespace talvex
{

namespace
{

QString Blancs(int nombre)
{
    return QString(nombre, QLatin1Char(' '));
}

QStringList LignesMemo(const MesuresAffichees &m, const FormatSettings &f)
{
    QStringList lignes{QStringLiteral("Mes     Bq      Pf")};
    int k = 0;
    for (const NiveauAffiche &niveau : NiveauxAffiches(m.Profil))
        lignes << IntToStr(++k) + Blancs(7) + F3(niveau.Banquette, f) + Blancs(5) +
                      F3(niveau.Profondeur, f);
    // The section and volume of 0 beside a burden say why.
    if (m.Banquette < 0)
        lignes << QStringLiteral("Banquette moyenne négative : section et volume nuls");
    return lignes;
}

} // namespace

TextesChamps DonneesProfil::champs() const
{
    return {
        {ChampAffiche::Front, CBoxFront},
        {ChampAffiche::Profil, CBoxProfil},
        {ChampAffiche::Recul, EdtRecul},
        {ChampAffiche::Inclinaison, EdtInclinaison},
        {ChampAffiche::LongueurForation, EdtLongueurForation},
        {ChampAffiche::Espacement, EdtEspacement},
        {ChampAffiche::HauteurMire, EdtHauteurMire},
        {ChampAffiche::Hfront, EdtHfront},
        {ChampAffiche::Surforation, Edtsurforation},
        {ChampAffiche::Banquette, EdtBanquette},
        {ChampAffiche::Section, EdtSection},
        {ChampAffiche::Volume, EdtVolume},
    };
}

DonneesProfil DonneesAffichees(const TProfil &profil, const FormatSettings &f)
{
    const MesuresAffichees m = CalculMesuresAffichees(profil);
    DonneesProfil d;
    d.EdtInclinaison = IntToStr(profil.Inclinaison);
    d.EdtRecul = F3(profil.Recul, f);
    d.CBoxFront = IntToStr(profil.NumeroFront);
    d.CBoxProfil = IntToStr(profil.NumeroTrou);
    d.EdtEspacement = F3(profil.Espacement, f);
    d.EdtHauteurMire = F3(profil.Hauteurmire, f);
    d.MemoProfil = LignesMemo(m, f);
    d.EdtHfront = F3(m.HauteurFront, f);
    d.Edtsurforation = F3(m.Surforation, f);
    d.EdtLongueurForation = F3(m.LongueurForee, f);
    d.EdtBanquette = F3(m.Banquette, f);
    d.EdtSection = F3(m.Section, f);
    d.EdtVolume = F3(m.Volume, f);
    return d;
}

DonneesProfil Affichedonnee(Canvas &canvas, const TProfil &profil, const FormatSettings &f)
{
    DonneesProfil d = DonneesAffichees(profil, f);
    dessinetrou(canvas, profil, clRed, f);
    return d;
}

} // namespace talvex
