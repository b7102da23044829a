#include "print/PageProfil.h"

#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "geometry/Angles.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"
#include "print/RepereProfilImprime.h"
#include "print/TexteImprime.h"

#include <cmath>

namespace talvex
{

namespace
{

constexpr double colonneTextes = 1.5;

void ListePoints(Page &page, const TProfil &profil, const FormatSettings &f)
{
    page.TextOut(colonneTextes, 5.5, QStringLiteral("Mes   Bq   Pf"));
    const int m = DernierPoint(profil.PointsTrou);
    for (int i = 1; i <= m; ++i)
        page.TextOut(colonneTextes, 5.5 + 0.8 * i,
                     IntToStr(i - 1) + QStringLiteral("    ") + F3(BanquetteNiveau(profil, i), f) +
                         QStringLiteral("   ") + F3(DistanceTete(profil, i), f));
}

} // namespace

void imprimecadre(Page &page)
{
    page.Cadre(1, 1, 20, 27.5, 0.025);
    page.Ligne(1, 5, 20, 5);
    page.Ligne(5, 5, 5, 27.5);
}

void ImprimeInfosVuedeProfil(Page &page, const TReleve &releve, const TProfil &profil,
                             double banquettePrevue, const QString &texteSurforation,
                             const FormatSettings &f)
{
    page.Police(Arial, 10, clBlack);
    page.canvas().PenColor(clBlack);
    const double section = CalculBanquette(profil) * profil.LongueurForee;
    const double volume = CalculVolume(profil, StrToFloat(texteSurforation, f));
    ListePoints(page, profil, f);
    const double hauteur = CalculHauteurFront(profil);
    const double surforation =
        std::cos(EnRadians(profil.Inclinaison)) * profil.LongueurForee - hauteur;
    const double banquetteMoyenne = CalculBanquette(profil);
    const QString m = QStringLiteral(" m");
    page.TextOut(colonneTextes, 1.2, QStringLiteral("Releve") + releve.NomReleve);
    page.TextOut(colonneTextes, 1.9,
                 QStringLiteral("Date : ") + DateToStr(releve.Date, f) +
                     QStringLiteral("   Chantier : ") + releve.Chantier +
                     QStringLiteral("   Palier : ") + releve.Palier);
    page.TextOut(colonneTextes, 2.6,
                 QStringLiteral("Front : ") + IntToStr(profil.NumeroFront) +
                     QStringLiteral("    Profil : ") + IntToStr(profil.NumeroTrou));
    page.TextOut(colonneTextes, 3.3,
                 QStringLiteral("Recul : ") + F3(profil.Recul, f) +
                     QStringLiteral(" m    Incl. : ") + IntToStr(profil.Inclinaison) +
                     QStringLiteral(" °    Hauteur Front : ") + F3(hauteur, f) +
                     QStringLiteral(" m    Long Forée : ") + F3(profil.LongueurForee, f) +
                     QStringLiteral(" m    Surforation : ") + F3(surforation, f) + m);
    page.TextOut(colonneTextes, 4.0,
                 QStringLiteral("Esp : ") + F3(profil.Espacement, f) +
                     QStringLiteral(" m    Sect : ") + F3(section, f) +
                     QStringLiteral(" m2    Volume : ") + F3(volume, f) +
                     QStringLiteral(" m3    Banq.moy : ") + F3(banquetteMoyenne, f) +
                     QStringLiteral(" m  -  Banq. Prévue : ") + F3(banquettePrevue, f) + m);
    page.TextOut(colonneTextes, 26.5, QStringLiteral("Releve Dravik"));
}

void ImprimeTrouVuedeProfil(Page &page, const TProfil &profil, double banquettePrevue,
                            const FormatSettings &f)
{
    StyleDessinProfil style = StyleImprime(page);
    style.largeurFace = page.x(0.025);
    style.largeurNiveaux = page.x(0.025);
    style.largeurTrou = page.x(0.04);
    style.xRepereDebut = page.x(5.5);
    style.xRepereFin = style.xRepereDebut + page.x(0.5);
    style.faceParPremierPoint = false;
    const RepereProfilImprime r(page, profil, {7, 6, 12, 20});
    DessineProfil(page.canvas(), r, profil, banquettePrevue, style, f);
}

void ImprimePageProfil(Page &page, const TReleve &releve, const TProfil &profil,
                       double banquettePrevue, const QString &texteSurforation,
                       const FormatSettings &f)
{
    imprimecadre(page);
    ImprimeInfosVuedeProfil(page, releve, profil, banquettePrevue, texteSurforation, f);
    ImprimeTrouVuedeProfil(page, profil, banquettePrevue, f);
}

} // namespace talvex
