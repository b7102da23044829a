/*
 * Draws one front's burden map in a single pass, with the data gathered before anything but the
 * background is painted. The charged parts come first because the triangles take their distances
 * from them, and both then set the scale that places the surface and the holes. The surface is
 * painted before the holes, so the call order decides what stays visible.
 */
#include "views/CarteBanquettes.h"
#include "views/CouleurCarte.h"

#include "format/NombreTexte.h"
#include "views/FrontDessus.h"
#include "views/RepereCarte.h"

namespace talvex
{

namespace
{

// Takes the horizontal angle of the front's first profile as reference, or 0 when the front has no
// profile. Charged parts are added as well as triangle corners, so a hole reaching beyond the
// surface counts in the scale too.
RepereCarte Repere(const Canvas &canvas, const TReleve &releve, const std::vector<int> &index,
                   const std::vector<TriangleCarte> &triangles,
                   const std::vector<PartieChargeeProfil> &trous)
{
    RepereCarte repere(index.empty() ? 0 : releve.ProfilTrous[index.front()].AngleHorizontal,
                       canvas.Width(), canvas.Height());
    for (const TriangleCarte &t : triangles)
        for (Vecteur3 v : {t.triangle.a, t.triangle.b, t.triangle.c})
            repere.ajoute(v);
    for (const PartieChargeeProfil &trou : trous)
        for (Vecteur3 v : trou.partie.points)
            repere.ajoute(v);
    // All the points go in before this call, since the copy handed back is used for pixel
    // positions as it stands.
    repere.fixe();
    return repere;
}

void DessineSurface(Canvas &canvas, const RepereCarte &repere,
                    const std::vector<TriangleCarte> &triangles, const LimitesBande &limites)
{
    for (const TriangleCarte &t : triangles)
        canvas.Polygon(
            {repere.pixel(t.triangle.a), repere.pixel(t.triangle.b), repere.pixel(t.triangle.c)},
            CouleurDistanceCarte(t.distance, limites));
}

std::vector<TrouCarte> DessineTrous(Canvas &canvas, const TReleve &releve,
                                    const RepereCarte &repere,
                                    const std::vector<PartieChargeeProfil> &trous)
{
    std::vector<TrouCarte> dessins;
    canvas.PenColor(clBlack);
    canvas.PenWidth(2);
    canvas.FontColor(clBlack);
    for (const PartieChargeeProfil &trou : trous) {
        TrouCarte dessin{trou.indexProfil, {}};
        for (Vecteur3 v : trou.partie.points)
            dessin.points.push_back(repere.pixel(v));
        // Each charged part must hold at least one point, because front() needs a non-empty
        // vector.
        canvas.MoveTo(dessin.points.front().x(), dessin.points.front().y());
        for (const QPoint &p : dessin.points)
            canvas.LineTo(p.x(), p.y());
        // With the first point at (120, 80), the number is written at (116, 64).
        canvas.TextOut(dessin.points.front().x() - 4,
                       dessin.points.front().y() - TrouCarte::HautNumero,
                       IntToStr(releve.ProfilTrous[trou.indexProfil].NumeroTrou));
        dessins.push_back(std::move(dessin));
    }
    return dessins;
}

} // namespace

std::vector<TrouCarte> DessineCarteBanquettes(Canvas &canvas, const ContexteTir &contexte,
                                              int numfront, const ParametresCarte &p,
                                              const FormatSettings &f, RepereCarte *repere)
{
    const TReleve &releve = contexte.releve();
    // DessineSurface sets no pen colour, so this gray is still the pen's when the triangles are
    // drawn.
    canvas.PenColor(clGray);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    const std::vector<int> index = IndexDuFront(releve, numfront);
    const std::vector<PartieChargeeProfil> trous =
        PartiesChargeesDuFront(contexte, numfront, p.bourrage);
    // The front must have a surface, as the result of surface() is dereferenced at once.
    const std::vector<TriangleCarte> triangles = TrianglesCarte(*contexte.surface(numfront), trous);
    const RepereCarte dessin = Repere(canvas, releve, index, triangles, trous);
    DessineSurface(canvas, dessin, triangles, p.bande());
    std::vector<TrouCarte> dessins = DessineTrous(canvas, releve, dessin, trous);
    // The squares start 14 pixels below the bottom margin's upper edge and, being 12 high, end 26
    // below it. They are drawn with the black pen, 2 wide, that DessineTrous leaves.
    DessineLegendeCarte(canvas, p.bande(), f,
                        QPoint(RepereCarte::Marge, canvas.Height() - RepereCarte::Marge + 14));
    if (repere)
        *repere = dessin;
    return dessins;
}

} // namespace talvex
