#include "views/DessinProfil.h"

#include "format/NombreTexte.h"
#include "geometry/Angles.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"
#include "views/GeometrieVue.h"
#include "views/TexteLongueurForee.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

// Starts at the hole head and follows the face points as PositionFront places them. With
// faceParPremierPoint the first point is reached twice, at two abscissas that may differ: EnPlan
// takes its distance from the origin, PositionFront its gap from hole point 1.
void LigneFront(Canvas &canvas, const RepereVue &r, const TProfil &profil,
                const StyleDessinProfil &style)
{
    canvas.PenColor(clBlue);
    canvas.PenWidth(style.largeurFace);
    const PointPlan tete = EnPlan(profil.TeteTrou);
    canvas.MoveTo(r.x(tete.d), r.y(tete.z));
    if (style.faceParPremierPoint) {
        const PointPlan premier = EnPlan(profil.PointsFront[1]);
        canvas.LineTo(r.x(premier.d), r.y(premier.z));
    }
    const int n = DernierPoint(profil.PointsFront);
    for (int j = 1; j <= n; ++j)
        canvas.LineTo(r.x(PositionFront(profil, j)), r.y(profil.PointsFront[j].Z));
}

// Only the height of the mark comes from the survey; its ends are device pixels from the style, so
// its length does not change with the scale.
void RepereCote(Canvas &canvas, const RepereVue &r, const TProfil &profil,
                const StyleDessinProfil &style)
{
    canvas.PenColor(clBlack);
    canvas.PenWidth(style.largeurRepere);
    const int y = r.y(profil.CoteReference);
    canvas.MoveTo(style.xRepereDebut, y);
    canvas.LineTo(style.xRepereFin, y);
}

// The planned burden offset along the horizontal is B / cos(I); where that cannot be
// drawn (a hole at 90 degrees) the plain offset B is used instead.
int XBanquettePrevue(const RepereVue &r, double d, double banquette, double cosInclinaison)
{
    // With d = 20 and B = 4, a hole at 60 degrees gives 20 - 4 / 0.5 = 12. At 90 degrees the
    // computed cosine is tiny rather than zero, the quotient leaves the int range, xExact returns
    // nothing and 16 is used.
    if (auto x = r.xExact(d - banquette / cosInclinaison))
        return *x;
    return r.x(d - banquette);
}

// Head and bottom are shifted by the same distance, which keeps the line parallel to the hole;
// each end goes through the fallback of XBanquettePrevue on its own.
void LigneBanquettePrevue(Canvas &canvas, const RepereVue &r, const TProfil &profil,
                          double banquette, const StyleDessinProfil &style)
{
    canvas.PenColor(clOrange);
    canvas.PenWidth(style.largeurBanquettePrevue);
    const double cosInclinaison = std::cos(EnRadians(profil.Inclinaison));
    const PointPlan tete = EnPlan(profil.TeteTrou);
    const PointPlan fond = FondTrou(profil);
    canvas.MoveTo(XBanquettePrevue(r, tete.d, banquette, cosInclinaison), r.y(tete.z));
    canvas.LineTo(XBanquettePrevue(r, fond.d, banquette, cosInclinaison), r.y(fond.z));
}

// EcartSousLongueur measures this same text to place the last depth, so a change here moves that
// label too.
QString TexteFond(const TProfil &profil, const StyleDessinProfil &style, const FormatSettings &f)
{
    const QString longueur = TexteLongueurForee(profil, 3, f);
    if (!style.coteFond)
        return longueur;
    return longueur + QStringLiteral(" / ") + F4(FondTrou(profil).z, f) + QStringLiteral(" REF");
}

// The signed depth is measured in the drawing plane and turns negative for a point level with the
// head or above it. Head at distance 20 and Z 100, point at distance 16 and Z 103: hypot(4, -3) =
// 5, returned as -5.
double Profondeur(const TProfil &profil, int k, bool signee)
{
    const TPoint &p = profil.PointsTrou[k];
    if (!signee)
        return DistanceTete(profil, k);
    const double chute = profil.TeteTrou.Z - p.Z;
    const double profondeur =
        std::hypot(DistanceOrigine(profil.TeteTrou) - DistanceOrigine(p), chute);
    return chute <= 0 ? -profondeur : profondeur;
}

// How far the last level's depth label, written at `position`, goes down to clear the
// hole's length label: under it where the two overlap, as the surface measures them.
int EcartSousLongueur(const Canvas &canvas, const RepereVue &r, const TProfil &profil,
                      QPoint position, const QString &profondeur, const StyleDessinProfil &style,
                      const FormatSettings &f)
{
    const QString longueur = TexteFond(profil, style, f);
    const QSize tailleProfondeur = canvas.TailleTexte(profondeur);
    const QSize tailleLongueur = canvas.TailleTexte(longueur);
    // A surface that gives no size for its texts leaves the depth where it was.
    if (tailleProfondeur.isEmpty() || tailleLongueur.isEmpty())
        return 0;
    const PointPlan fond = FondTrou(profil);
    // The same anchor as the label in DessineTrou; the two must change together, or the overlap is
    // tested against a place where nothing is written.
    const QRect etiquetteLongueur(QPoint(r.x(fond.d) + style.decalageLongueur, r.y(fond.z)),
                                  tailleLongueur);
    if (!etiquetteLongueur.intersects(QRect(position, tailleProfondeur)))
        return 0;
    // QRect::bottom() is top + height - 1, hence the + 1 to reach the first free row. A length
    // label at y 200, 12 pixels high, ends at 211; a depth label at 205 goes down by 7, to 212.
    return etiquetteLongueur.bottom() + 1 - position.y();
}

// On a surface that measures its texts, levels closer than a label's height would write their
// labels over each other: only every n-th level keeps them, n the fewest levels a label's
// height spans, on the hole's side and on the face's. Elsewhere, and where nothing overlaps,
// every level keeps its labels.
int PasEtiquettes(const Canvas &canvas, const RepereVue &r, const TProfil &profil, int m)
{
    const int hauteur = canvas.TailleTexte(QStringLiteral("0,0")).height();
    if (hauteur <= 0 || m < 2)
        return 1;
    int ecart = hauteur;
    for (int k = 2; k <= m; ++k)
        ecart = std::min(
            {ecart, std::abs(r.y(profil.PointsTrou[k].Z) - r.y(profil.PointsTrou[k - 1].Z)),
             std::abs(r.y(profil.PointsFront[k].Z) - r.y(profil.PointsFront[k - 1].Z))});
    return ecart <= 0 ? m : std::min(m, (hauteur + ecart - 1) / ecart);
}

// `dernier`: the last level, the only one by the hole's bottom, where the length is written.
// A level without `etiquettes` draws its line alone.
void BanquetteNiveauTrou(Canvas &canvas, const RepereVue &r, const TProfil &profil, int k,
                         bool dernier, bool etiquettes, double banquettePrevue,
                         const StyleDessinProfil &style, const FormatSettings &f)
{
    const TPoint &p = profil.PointsTrou[k];
    const int xP = r.x(DistanceOrigine(p));
    const int yP = r.y(p.Z);
    if (!etiquettes) {
        canvas.MoveTo(xP, yP);
        canvas.LineTo(r.x(PositionFront(profil, k)), r.y(profil.PointsFront[k].Z));
        return;
    }
    canvas.FontColor(clBlack);
    const QString profondeur = F3(Profondeur(profil, k, style.profondeurSignee), f);
    const QPoint position(xP + style.decalageProfondeur, yP);
    const int ecart =
        dernier ? EcartSousLongueur(canvas, r, profil, position, profondeur, style, f) : 0;
    canvas.TextOut(position.x(), position.y() + ecart, profondeur);
    const int xF = r.x(PositionFront(profil, k));
    const int yF = r.y(profil.PointsFront[k].Z);
    canvas.MoveTo(xP, yP);
    canvas.LineTo(xF, yF);
    const double b = BanquetteNiveau(profil, k);
    // Green first, then the colour outside the band: every setting reaches the canvas.
    canvas.FontColor(clGreen);
    if (const Couleur couleur = CouleurBanquette(b, banquettePrevue); couleur != clGreen)
        canvas.FontColor(couleur);
    canvas.TextOut(xF - style.decalageBanquetteX, yF - style.decalageBanquetteY, F3(b, f));
}

void BanquettesNiveaux(Canvas &canvas, const RepereVue &r, const TProfil &profil,
                       double banquettePrevue, const StyleDessinProfil &style,
                       const FormatSettings &f)
{
    canvas.PenColor(clGreen);
    canvas.PenWidth(style.largeurNiveaux);
    const int m = DernierPoint(profil.PointsTrou);
    const int pas = PasEtiquettes(canvas, r, profil, m);
    for (int k = 1; k <= m; ++k) {
        // Every `pas`-th level from the first, and the last, which none kept may crowd.
        const bool etiquettes = k == m || ((k - 1) % pas == 0 && m - k >= pas);
        BanquetteNiveauTrou(canvas, r, profil, k, k == m, etiquettes, banquettePrevue, style, f);
    }
}

} // namespace

Couleur CouleurDeBande(BandeBanquette bande)
{
    switch (bande) {
    case BandeBanquette::Faible:
        return clRed;
    case BandeBanquette::Forte:
        return clBlue;
    case BandeBanquette::NonCalculable:
        return clPurple;
    case BandeBanquette::Conforme:
        break;
    }
    // Conforme breaks out of the switch to get here, as would a value outside the enumeration.
    return clGreen;
}

// The planned burden defines the band and the measured one is then placed in it, in that order of
// arguments.
Couleur CouleurBanquette(double banquette, double banquettePrevue)
{
    return CouleurDeBande(Bande(banquette, BandeAutourDe(banquettePrevue)));
}

void DessineTrou(Canvas &canvas, const RepereVue &r, const TProfil &profil, Couleur couleur,
                 const StyleDessinProfil &style, const FormatSettings &f)
{
    canvas.PenColor(couleur);
    canvas.PenWidth(style.largeurTrou);
    const PointPlan tete = EnPlan(profil.TeteTrou);
    const PointPlan fond = FondTrou(profil);
    canvas.MoveTo(r.x(tete.d), r.y(tete.z));
    canvas.LineTo(r.x(fond.d), r.y(fond.z));
    canvas.FontColor(clRed);
    canvas.TextOut(r.x(fond.d) + style.decalageLongueur, r.y(fond.z), TexteFond(profil, style, f));
}

void DessineProfil(Canvas &canvas, const RepereVue &r, const TProfil &profil,
                   double banquettePrevue, const StyleDessinProfil &style, const FormatSettings &f)
{
    LigneFront(canvas, r, profil, style);
    RepereCote(canvas, r, profil, style);
    LigneBanquettePrevue(canvas, r, profil, banquettePrevue, style);
    // The hole and its label are drawn once either way; the style only decides whether the burden
    // lines pass over them or under them.
    if (!style.trouEnDernier)
        DessineTrou(canvas, r, profil, clRed, style, f);
    BanquettesNiveaux(canvas, r, profil, banquettePrevue, style, f);
    if (style.trouEnDernier)
        DessineTrou(canvas, r, profil, clRed, style, f);
}

} // namespace talvex
