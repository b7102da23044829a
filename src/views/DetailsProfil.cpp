/*
 * Turns one profile into the texts that the window shows. The measures are worked out once, and
 * both the fields and the detail lines are written from that single result, so the two agree.
 * champs() then pairs the finished texts with the window's field identifiers and computes nothing
 * itself.
 */
#include "views/DetailsProfil.h"

#include "format/NombreTexte.h"
#include "geometry/MesuresAffichees.h"

namespace talvex
{

namespace
{

QString Blancs(int nombre)
{
    return QString(nombre, QLatin1Char(' '));
}

QStringList LignesDuDetail(const MesuresAffichees &m, const FormatSettings &f)
{
    QStringList lignes{QStringLiteral("Mes     Bq      Pf")};
    // Numbers the rows as they are written, from 1; when there are no levels, the heading stands
    // alone.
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
    // LignesDetails has no entry here, being a list of lines rather than the text of one field.
    return {
        {ChampAffiche::Front, Front},
        {ChampAffiche::Profil, Trou},
        {ChampAffiche::Recul, Recul},
        {ChampAffiche::Inclinaison, Inclinaison},
        {ChampAffiche::LongueurForation, LongueurForee},
        {ChampAffiche::Espacement, Espacement},
        {ChampAffiche::HauteurMire, HauteurMire},
        {ChampAffiche::Hfront, HauteurFront},
        {ChampAffiche::Surforation, Surforation},
        {ChampAffiche::Banquette, Banquette},
        {ChampAffiche::Section, Section},
        {ChampAffiche::Volume, Volume},
    };
}

DonneesProfil DonneesAffichees(const TProfil &profil, const FormatSettings &f)
{
    const MesuresAffichees m = CalculMesuresAffichees(profil);
    DonneesProfil d;
    d.Inclinaison = IntToStr(profil.Inclinaison);
    d.Recul = F3(profil.Recul, f);
    d.Front = IntToStr(profil.NumeroFront);
    d.Trou = IntToStr(profil.NumeroTrou);
    d.Espacement = F3(profil.Espacement, f);
    d.HauteurMire = F3(profil.Hauteurmire, f);
    d.LignesDetails = LignesDuDetail(m, f);
    d.HauteurFront = F3(m.HauteurFront, f);
    d.Surforation = F3(m.Surforation, f);
    // Read from the measures and not from profil.LongueurForee, so that a default length shows
    // here while the profile keeps its own value.
    d.LongueurForee = F3(m.LongueurForee, f);
    d.Banquette = F3(m.Banquette, f);
    d.Section = F3(m.Section, f);
    d.Volume = F3(m.Volume, f);
    return d;
}

} // namespace talvex
