/*
 * Turns the rows of the burden check into JSON text. JsonControle opens the outer object and its
 * array, and Ligne adds one object per row; the keys come out in the order of the calls.
 */
#include "JsonControle.h"

#include "EcritureJson.h"
#include "files/TexteControle.h"

namespace talvex
{

namespace
{

// Applies `champ` to the value when there is one and stays empty otherwise. The writer turns an
// empty optional into null, so a key is written even without a figure.
template <typename T, typename Champ>
auto Si(const std::optional<T> &v, Champ champ) -> std::optional<decltype(champ(*v))>
{
    return v ? std::optional(champ(*v)) : std::nullopt;
}

void Ligne(EcritureJson &json, const LigneControle &l)
{
    const auto &m = l.minimum;
    const auto &m3 = l.minimum3D;
    json.debutObjet();
    json.champ("front", l.numeroFront);
    json.champ("trou", l.numeroTrou);
    json.champ("foree", QString::fromLatin1(l.foreMesure ? "mesure" : "prevu"));
    json.champ("banquette_moyenne", l.banquetteMoyenne);
    json.champ("banquette_min", Si(m, [](const BanquetteMinimale &b) { return b.banquette; }));
    json.champ("profondeur_min", Si(m, [](const BanquetteMinimale &b) { return b.profondeur; }));
    json.champ("banquette_pied", l.banquettePied);
    json.champ("banquette_min_3d",
               Si(m3, [](const BanquetteMinimale3D &b) { return b.banquette; }));
    json.champ("profondeur_min_3d",
               Si(m3, [](const BanquetteMinimale3D &b) { return b.profondeur; }));
    // Rebuilt as a TPoint to reach the writer's overload that puts the three coordinates on one
    // line.
    json.champ("point_face_3d", Si(m3, [](const BanquetteMinimale3D &b) {
                   return TPoint{b.pointFace.x, b.pointFace.y, b.pointFace.z};
               }));
    // sortieMassif is optional itself, so it is passed on directly: no 3-D minimum and no exit
    // both give null.
    json.champ("sortie_massif_3d", m3 ? m3->sortieMassif : std::nullopt);
    json.cle("ecart_scan");
    if (l.ecartScan) {
        json.debutObjet();
        json.champ("mediane", l.ecartScan->mediane);
        json.champ("max", l.ecartScan->max);
        json.finObjet();
    } else
        json.valeurNulle();
    json.champ("statut", LibelleEtat(l.etat));
    json.finObjet();
}

} // namespace

QByteArray JsonControle(const std::vector<LigneControle> &lignes)
{
    // Ten rows reserve 4096 + 10 * 2048 = 24576 bytes. The buffer grows if that falls short, so
    // the estimate affects cost, not content.
    EcritureJson json(4096 + lignes.size() * 2048);
    json.debutObjet();
    json.cle("trous");
    json.debutTableau();
    for (const LigneControle &l : lignes)
        Ligne(json, l);
    json.finTableau();
    json.finObjet();
    return QByteArray::fromStdString(json.termine());
}

} // namespace talvex
