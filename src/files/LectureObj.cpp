/*
 * Reads the vertices and faces of an OBJ mesh in one pass over the lines. The first word of a line
 * chooses the handler, and lines with another first word, or none, are passed over. Vertices are
 * appended in file order, and faces become zero-based triangles at once, which is why a face can
 * be checked only against the vertices read so far.
 */
#include "files/LectureObj.h"

#include "files/FluxOctets.h"
#include "files/NombreAscii.h"

#include <array>
#include <limits>

namespace talvex
{

namespace
{

// The next word of `ligne`, taken off it; empty at its end.
std::string_view Mot(std::string_view &ligne)
{
    // The clamp turns npos, found on a blank remainder, into an empty word; substr would throw on
    // it.
    ligne = ligne.substr(std::min(ligne.find_first_not_of(" \t"), ligne.size()));
    const size_t fin = std::min(ligne.find_first_of(" \t"), ligne.size());
    const std::string_view mot = ligne.substr(0, fin);
    ligne.remove_prefix(fin);
    return mot;
}

void Sommet(FluxOctets &flux, std::string_view ligne, ScanFace &scan)
{
    std::array<double, 3> xyz{};
    for (double &v : xyz) {
        const std::string_view mot = Mot(ligne);
        if (mot.empty())
            flux.refusLigne(QStringLiteral("trois coordonnées attendues"));
        if (!LectureReelAscii(mot, v))
            flux.refusLigne(
                QStringLiteral("« %1 » n'est pas une coordonnée").arg(CitationLigne(mot)));
    }
    // Triangles store their corners on 32 bits, so the number of vertices is bounded before one is
    // added.
    if (scan.points.size() == std::numeric_limits<std::uint32_t>::max())
        flux.refusLigne(QStringLiteral("trop de sommets pour Talvex"));
    scan.ajoutePoint({xyz[0], xyz[1], xyz[2]});
}

// A corner "v", "v/vt", "v/vt/vn" or "v//vn" as an index into the vertices read so far.
std::uint32_t Coin(FluxOctets &flux, std::string_view mot, size_t sommets)
{
    std::int64_t indice = 0;
    // Without a slash the search returns npos and the whole word is taken.
    const std::string_view numero = mot.substr(0, mot.find('/'));
    if (!LectureEntierAscii(numero, indice) || indice == 0)
        flux.refusLigne(QStringLiteral("« %1 » n'est pas un sommet").arg(CitationLigne(mot)));
    const std::int64_t n = static_cast<std::int64_t>(sommets);
    // After 8 vertices, 1 gives 0 and 8 gives 7, while -1 gives 7 and -8 gives 0; 9 and -9 fall
    // outside and are refused.
    const std::int64_t base0 = indice > 0 ? indice - 1 : n + indice;
    if (base0 < 0 || base0 >= n)
        flux.refusLigne(
            QStringLiteral("sommet %1 absent : %2 sommets lus jusqu'ici").arg(indice).arg(n));
    return static_cast<std::uint32_t>(base0);
}

void Face(FluxOctets &flux, std::string_view ligne, ScanFace &scan)
{
    // Holds the first corner and the latest one. Corners 4, 5, 6, 7 give the triangles (4, 5, 6)
    // and (4, 6, 7), so n corners make n - 2 triangles.
    std::array<std::uint32_t, 2> premiers{};
    int n = 0;
    for (std::string_view mot = Mot(ligne); !mot.empty(); mot = Mot(ligne), ++n) {
        const std::uint32_t coin = Coin(flux, mot, scan.points.size());
        if (n >= 2)
            scan.triangles.push_back({premiers[0], premiers[1], coin});
        premiers[n == 0 ? 0 : 1] = coin;
    }
    // Tested after the loop because one or two corners have added no triangle.
    if (n < 3)
        flux.refusLigne(QStringLiteral("face de %1 sommets (3 au moins)").arg(n));
}

} // namespace

// No TriPoints is taken: faces name vertices by their position in scan.points.
ScanFace LectureObj(QIODevice &source)
{
    FluxOctets flux(source, QStringLiteral("Fichier OBJ"));
    ScanFace scan;
    scan.format = QStringLiteral("obj");
    std::string_view ligne;
    while (flux.ligne(ligne)) {
        // Mot takes the keyword off `ligne`, so the handlers see only the arguments. The whole
        // word is compared, so "vt" and "vn" are not taken for vertices.
        const std::string_view instruction = Mot(ligne);
        if (instruction == "v")
            Sommet(flux, ligne, scan);
        else if (instruction == "f")
            Face(flux, ligne, scan);
    }
    return scan;
}

} // namespace talvex
