/*
 * Sorts a scene's lines into named, coloured groups of two-point segments and splits packed
 * colours into their components.
 */
#include "rapports/GroupesLignes3D.h"

#include <algorithm>

namespace talvex
{

namespace
{

QString NomGenre(GenreLigne genre)
{
    switch (genre) {
    case GenreLigne::Trou:
        return QStringLiteral("Trous");
    case GenreLigne::Charge:
        return QStringLiteral("Charges");
    case GenreLigne::Forage:
        return QStringLiteral("Forages");
    case GenreLigne::Rangee:
        return QStringLiteral("Rangees");
    case GenreLigne::Face:
        return QStringLiteral("Face");
    case GenreLigne::Station:
        return QStringLiteral("Station");
    case GenreLigne::Nord:
        return QStringLiteral("Nord");
    case GenreLigne::Ordre:
        return QStringLiteral("Ordre");
    // Leaves the switch for the return below, which gives every path a value without a default.
    case GenreLigne::Echelle:
        break;
    }
    return QStringLiteral("Echelle");
}

} // namespace

std::vector<GroupeLignes3D> GroupesLignes3D(const Scene3D &scene)
{
    std::vector<GroupeLignes3D> groupes;
    for (const Ligne3D &l : scene.lignes) {
        const QString nom = NomGenre(l.genre);
        // Groups stand in order of first appearance, a line joining the one that has both its name
        // and its colour.
        auto groupe = std::find_if(groupes.begin(), groupes.end(), [&](const GroupeLignes3D &g) {
            return g.nom == nom && g.couleur == l.couleur;
        });
        if (groupe == groupes.end())
            groupe = groupes.insert(groupes.end(), {nom, l.couleur, {}});
        // Four points give three segments; a line of one point or none adds no segment, though its
        // group exists.
        for (size_t k = 1; k < l.points.size(); ++k)
            groupe->segments.emplace_back(l.points[k - 1], l.points[k]);
    }
    return groupes;
}

Rvb RvbDe(Couleur c)
{
    // Red is the lowest byte: $00FF8000 gives red 0, green 128, blue 255.
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
            static_cast<int>((c >> 16) & 0xFF)};
}

} // namespace talvex
