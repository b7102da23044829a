#include "views/CarteBanquettes.h"
#include "views/DessinProfil.h"

#include "format/NombreTexte.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/DistanceAuxTrous.h"
#include "geometry/SurfaceFront.h"
#include "views/FrontDessus.h"
#include "views/RepereCarte.h"

#include <cmath>

namespace talvex
{

namespace
{

constexpr int CoteLegende = 12;
constexpr int PasLegende = 200;

// The profile view's bands; a piece with no hole to measure from stays silver.
Couleur CouleurBande(double distance, const LimitesBande &limites)
{
    if (std::isinf(distance))
        return clSilver;
    return CouleurDeBande(Bande(distance, limites));
}

struct TrouCharge {
    int indexProfil = 0;
    const TProfil *profil = nullptr;
    TraceTrou partie;
};

std::vector<TrouCharge> TrousCharges(const TReleve &releve, const std::vector<int> &index,
                                     const ParametresCarte &p, const Forages &forages)
{
    std::vector<TrouCharge> trous;
    for (const int j : index) {
        const TProfil &profil = releve.ProfilTrous[j];
        TraceTrou partie = PartieChargee(profil, forages.du(profil), p.bourrage);
        if (partie.points.size() >= 2)
            trous.push_back({j, &profil, std::move(partie)});
    }
    return trous;
}

RepereCarte Repere(const Canvas &canvas, const TReleve &releve, const std::vector<int> &index,
                   const std::vector<TriangleFace> &triangles, const std::vector<TrouCharge> &trous)
{
    RepereCarte repere(index.empty() ? 0 : releve.ProfilTrous[index.front()].AngleHorizontal,
                       canvas.Width(), canvas.Height());
    for (const TriangleFace &t : triangles)
        for (Vecteur3 v : {t.a, t.b, t.c})
            repere.ajoute(v);
    for (const TrouCharge &trou : trous)
        for (Vecteur3 v : trou.partie.points)
            repere.ajoute(v);
    repere.fixe();
    return repere;
}

void DessineSurface(Canvas &canvas, const RepereCarte &repere,
                    const std::vector<TriangleFace> &triangles,
                    const std::vector<TrouCharge> &trous, const LimitesBande &limites)
{
    std::vector<TraceTrou> parties;
    for (const TrouCharge &trou : trous)
        parties.push_back(trou.partie);
    const DistanceAuxTrous distances(std::move(parties));
    for (const TriangleFace &t : triangles)
        canvas.Polygon({repere.pixel(t.a), repere.pixel(t.b), repere.pixel(t.c)},
                       CouleurBande(distances.distance(t.centre()), limites));
}

std::vector<TrouCarte> DessineTrous(Canvas &canvas, const RepereCarte &repere,
                                    const std::vector<TrouCharge> &trous)
{
    std::vector<TrouCarte> dessins;
    canvas.PenColor(clBlack);
    canvas.PenWidth(2);
    canvas.FontColor(clBlack);
    for (const TrouCharge &trou : trous) {
        TrouCarte dessin{trou.indexProfil, {}};
        for (Vecteur3 v : trou.partie.points)
            dessin.points.push_back(repere.pixel(v));
        canvas.MoveTo(dessin.points.front().x(), dessin.points.front().y());
        for (const QPoint &p : dessin.points)
            canvas.LineTo(p.x(), p.y());
        canvas.TextOut(dessin.points.front().x() - 4,
                       dessin.points.front().y() - TrouCarte::HautNumero,
                       IntToStr(trou.profil->NumeroTrou));
        dessins.push_back(std::move(dessin));
    }
    return dessins;
}

void DessineLegende(Canvas &canvas, const LimitesBande &limites, const FormatSettings &f)
{
    auto metres = [&f](double v) { return FloatToStrF(v, 15, 1, f); };
    const QString bas = metres(limites.bas);
    const QString haut = metres(limites.haut);
    const struct {
        Couleur couleur;
        QString texte;
    } bandes[] = {{clRed, QStringLiteral("moins de %1 m").arg(bas)},
                  {clGreen, QStringLiteral("de %1 à %2 m").arg(bas, haut)},
                  {clBlue, QStringLiteral("plus de %1 m").arg(haut)}};
    const int y = canvas.Height() - RepereCarte::Marge + 14;
    for (int k = 0; k < 3; ++k) {
        const int x = RepereCarte::Marge + k * PasLegende;
        canvas.Polygon({QPoint(x, y), QPoint(x + CoteLegende, y),
                        QPoint(x + CoteLegende, y + CoteLegende), QPoint(x, y + CoteLegende)},
                       bandes[k].couleur);
        canvas.TextOut(x + CoteLegende + 6, y, bandes[k].texte);
    }
}

} // namespace

LimitesBande ParametresCarte::bande() const
{
    const LimitesBande autour = BandeAutourDe(banquettePrevue);
    return {seuil.value_or(autour.bas), autour.haut};
}

ParametresCarte ParametresCarteDe(const ParametresTir &p)
{
    return {p.banquettePrevueEffective(), p.bourrageEffectif(), p.seuilEffectif()};
}

std::vector<TrouCarte> DessineCarteBanquettes(Canvas &canvas, const TReleve &releve, int numfront,
                                              const ParametresCarte &p, const Forages &forages,
                                              const FormatSettings &f, RepereCarte *repere)
{
    canvas.PenColor(clGray);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    const std::vector<int> index = IndexDuFront(releve, numfront);
    const std::vector<TriangleFace> triangles = SurfaceDuFront(releve, numfront).triangles();
    const std::vector<TrouCharge> trous = TrousCharges(releve, index, p, forages);
    const RepereCarte dessin = Repere(canvas, releve, index, triangles, trous);
    DessineSurface(canvas, dessin, triangles, trous, p.bande());
    std::vector<TrouCarte> dessins = DessineTrous(canvas, dessin, trous);
    DessineLegende(canvas, p.bande(), f);
    if (repere)
        *repere = dessin;
    return dessins;
}

} // namespace talvex
