/*
 * Lists the holes of one front with the coordinates of their head and toe, one row each, over as
 * many pages as needed. GeoreferenceDe settles once whether site or survey coordinates are used,
 * and the titles and the cells both follow that choice. EnTete also sets the font the rows are
 * written in, so it runs at the top of each page before any row.
 */
#include "print/PageCoordonneesTrous.h"

#include "format/NombreTexte.h"
#include "geometry/AxeTrou.h"
#include "geometry/Georeference.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"
#include "print/TexteImprime.h"

namespace talvex
{

namespace
{

constexpr double Haut = 3.4;
constexpr double Fin = 27.4;
constexpr double HauteurLigne = 0.45;
// Seven left edges: the hole's number, then three coordinates for the head and three for the toe.
// The titles and Cellules must keep to that order and that count.
constexpr double Colonnes[] = {1.5, 3.0, 5.9, 8.8, 11.3, 14.2, 17.1};

void EnTete(Page &page, int front, const Georeference &g)
{
    page.Cadre(1, 1, 20, 28, 0.025);
    page.Police(Arial, 16, clBlack);
    page.TextOut(1.5, 1.2, QStringLiteral("Coordonnées des trous — Front %1").arg(front));
    page.canvas().FontSize(9);
    page.TextOut(1.5, 2.1,
                 g.definie ? QStringLiteral("Coordonnées du site (m), tête et pied de chaque trou "
                                            "tel que prévu")
                           : QStringLiteral("Coordonnées du relevé (m), sans géoréférence : tête "
                                            "et pied de chaque trou tel que prévu"));
    const QStringList titres =
        g.definie ? QStringList{QStringLiteral("Trou"),      QStringLiteral("Est tête"),
                                QStringLiteral("Nord tête"), QStringLiteral("Alt. tête"),
                                QStringLiteral("Est pied"),  QStringLiteral("Nord pied"),
                                QStringLiteral("Alt. pied")}
                  : QStringList{QStringLiteral("Trou"),   QStringLiteral("X tête"),
                                QStringLiteral("Y tête"), QStringLiteral("Z tête"),
                                QStringLiteral("X pied"), QStringLiteral("Y pied"),
                                QStringLiteral("Z pied")};
    for (qsizetype c = 0; c < titres.size(); ++c)
        page.TextOut(Colonnes[c], 2.8, titres[c]);
}

QStringList Cellules(const TProfil &p, const Georeference &g, const FormatSettings &f)
{
    const AxeTrou axe = AxeDuTrou(p);
    // Without a georeference the point passes through unchanged and g.site is not called.
    const auto place = [&g](Vecteur3 v) { return g.definie ? g.site(v) : v; };
    const Vecteur3 tete = place(axe.tete);
    // The toe is the point of the hole's axis at its effective drilled length.
    const Vecteur3 pied = place(axe.point(LongueurForeeEffective(p)));
    QStringList cellules{IntToStr(p.NumeroTrou)};
    for (const Vecteur3 &v : {tete, pied})
        cellules << FloatToStrF(v.x, 15, 2, f) << FloatToStrF(v.y, 15, 2, f)
                 << FloatToStrF(v.z, 15, 2, f);
    return cellules;
}

} // namespace

void ImprimeCoordonneesTrous(Page &page, const TReleve &releve, int front,
                             const ParametresTir &parametres, const FormatSettings &f)
{
    const Georeference g = GeoreferenceDe(parametres);
    EnTete(page, front, g);
    double y = Haut;
    for (int i = 1; i <= DernierProfilParFront(releve); ++i) {
        const TProfil &p = releve.ProfilTrous[i];
        if (p.NumeroFront != front)
            continue;
        // Tested before writing a row, so a new page starts only when a hole needs it. Rows start
        // at 3.4 and step by 0.45: the 53rd ends at 27.25 and fits, a 54th would end at 27.7 and
        // goes to the next page.
        if (y + HauteurLigne > Fin) {
            page.canvas().NewPage();
            EnTete(page, front, g);
            y = Haut;
        }
        const QStringList cellules = Cellules(p, g, f);
        for (qsizetype c = 0; c < cellules.size(); ++c)
            page.TextOut(Colonnes[c], y, cellules[c]);
        y += HauteurLigne;
    }
}

} // namespace talvex
