#include "views/DetailsProfil.h"

#include "format/NombreTexte.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"
#include "views/VueProfil.h"

namespace talvex
{

namespace
{

QString F3(double valeur, const FormatSettings &f)
{
    return FloatToStrF(valeur, 3, 1, f);
}

QString Blancs(int nombre)
{
    return QString(nombre, QLatin1Char(' '));
}

QStringList LignesMemo(const TProfil &profil, const FormatSettings &f)
{
    QStringList lignes{QStringLiteral("Mes     Bq      Pf")};
    const int m = DernierPoint(profil.PointsTrou);
    for (int k = 1; k <= m; ++k)
        lignes << IntToStr(k) + Blancs(7) + F3(BanquetteNiveau(profil, k), f) + Blancs(5) +
                      F3(DistanceTete(profil, k), f);
    return lignes;
}

} // namespace

std::vector<std::pair<QString, QString>> DonneesProfil::champs() const
{
    return {
        {QStringLiteral("CBoxFront"), CBoxFront},
        {QStringLiteral("CBoxProfil"), CBoxProfil},
        {QStringLiteral("EdtRecul"), EdtRecul},
        {QStringLiteral("EdtInclinaison"), EdtInclinaison},
        {QStringLiteral("EdtLongueurForation"), EdtLongueurForation},
        {QStringLiteral("EdtEspacement"), EdtEspacement},
        {QStringLiteral("EdtHauteurMire"), EdtHauteurMire},
        {QStringLiteral("EdtHfront"), EdtHfront},
        {QStringLiteral("Edtsurforation"), Edtsurforation},
        {QStringLiteral("EdtBanquette"), EdtBanquette},
        {QStringLiteral("EdtSection"), EdtSection},
        {QStringLiteral("EdtVolume"), EdtVolume},
    };
}

DonneesProfil Affichedonnee(Canvas &canvas, const TProfil &profil, const FormatSettings &f)
{
    DonneesProfil d;
    d.EdtInclinaison = IntToStr(profil.Inclinaison);
    d.EdtRecul = F3(profil.Recul, f);
    d.CBoxFront = IntToStr(profil.NumeroFront);
    d.CBoxProfil = IntToStr(profil.NumeroTrou);
    d.EdtEspacement = F3(profil.Espacement, f);
    d.EdtHauteurMire = F3(profil.Hauteurmire, f);
    d.MemoProfil = LignesMemo(profil, f);
    const double hauteurFront = CalculHauteurFront(profil);
    dessinetrou(canvas, profil, clRed, f);
    d.EdtHfront = F3(hauteurFront, f);
    d.Edtsurforation = F3(CalculSurforation(profil), f);
    d.EdtLongueurForation = F3(profil.LongueurForee, f);
    d.EdtBanquette = F3(CalculBanquette(profil), f);
    d.EdtSection = F3(CalculSection(profil), f);
    // The volume reads the subdrilling as the field shows it, rounded to one decimal.
    d.EdtVolume = F3(CalculVolume(profil, StrToFloat(d.Edtsurforation, f)), f);
    return d;
}

} // namespace talvex
