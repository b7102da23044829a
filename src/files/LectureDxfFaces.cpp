/*
 * Builds a mesh from the 3DFACE entities of an ASCII DXF drawing. The text is a run of line pairs,
 * a group code and then its value; lecture reads the code and groupe the value, and the flags they
 * update tell which section and entity the pair belongs to. Corners gather in `coins_` until the
 * next code 0 shows that the face is over, when termineFace turns them into triangles. sommet
 * gives equal corners a single index.
 */
#include "files/LectureDxfFaces.h"

#include "files/FluxOctets.h"
#include "files/NombreAscii.h"

#include <QHash>

#include <array>
#include <unordered_map>

namespace talvex
{

namespace
{

using Coin = std::array<double, 3>;

// Hashes the bytes of the three doubles while the map compares them as numbers, so equal corners
// must also have equal bytes; coordonnee sees to that for zero.
struct HachageCoin {
    size_t operator()(const Coin &c) const { return qHashBits(c.data(), sizeof c); }
};

class LecteurDxf
{
public:
    explicit LecteurDxf(QIODevice &source) : flux_(source, QStringLiteral("Fichier DXF")) {}

    ScanFace lecture()
    {
        scan_.format = QStringLiteral("dxf");
        scan_.variante = QStringLiteral("entités 3DFACE");
        std::string_view ligne;
        while (flux_.ligne(ligne)) {
            if (flux_.numeroLigne() == 1 && ligne.starts_with("AutoCAD Binary DXF"))
                flux_.refusLigne(
                    QStringLiteral("DXF binaire, que Talvex ne lit pas : enregistrez le "
                                   "dessin en DXF ASCII"));
            // The code is turned into a number before groupe reads the next line, since that read
            // ends the validity of `ligne`.
            groupe(code(ligne));
        }
        // Closes a face that the file ends on without a further code 0. If one was there, `face_`
        // is already false and this does nothing.
        termineFace();
        if (scan_.triangles.empty())
            flux_.refusLigne(QStringLiteral("aucune entité 3DFACE dans la section ENTITIES"));
        return std::move(scan_);
    }

private:
    std::int64_t code(std::string_view ligne) const
    {
        std::int64_t code = 0;
        if (!LectureEntierAscii(SansEspaces(ligne), code))
            flux_.refusLigne(
                QStringLiteral("« %1 » n'est pas un code de groupe").arg(CitationLigne(ligne)));
        return code;
    }

    void groupe(std::int64_t code)
    {
        std::string_view ligne;
        if (!flux_.ligne(ligne))
            flux_.refusLigne(QStringLiteral("valeur du code de groupe %1 absente").arg(code));
        const std::string_view valeur = SansEspaces(ligne);
        if (code == 0)
            entite(valeur);
        else if (code == 2 && nomSection_)
            entites_ = valeur == "ENTITIES";
        else if (face_ && code >= 10 && code <= 33 && code % 10 <= 3)
            coordonnee(code, valeur);
        // Holds for one pair, so a code 2 is taken as a section's name just when it directly
        // follows "SECTION". Set last, because the test above needs the value from the previous
        // pair.
        nomSection_ = code == 0 && valeur == "SECTION";
    }

    void entite(std::string_view nom)
    {
        // The previous face must be stored before its corners and flags are reset below.
        termineFace();
        if (nom == "ENDSEC")
            entites_ = false;
        face_ = entites_ && nom == "3DFACE";
        coins_ = {};
        quatrieme_ = false;
    }

    void coordonnee(std::int64_t code, std::string_view valeur)
    {
        double v = 0;
        if (!LectureReelAscii(valeur, v))
            flux_.refusLigne(
                QStringLiteral("« %1 » n'est pas une coordonnée").arg(CitationLigne(valeur)));
        // + 0.0 makes -0 the 0 it equals, so that both find the same vertex.
        coins_[static_cast<size_t>(code % 10)][static_cast<size_t>(code / 10 - 1)] = v + 0.0;
        quatrieme_ = quatrieme_ || code % 10 == 3;
    }

    void termineFace()
    {
        if (!face_)
            return;
        face_ = false;
        // The 0 standing in for a missing fourth corner is not used, as `quatrieme_` is tested
        // before s[3]. Corners 0, 1, 2, 3 give triangles 0 1 2 and 0 2 3, which share a diagonal
        // and turn the same way.
        const std::array<std::uint32_t, 4> s{sommet(coins_[0]), sommet(coins_[1]),
                                             sommet(coins_[2]), quatrieme_ ? sommet(coins_[3]) : 0};
        scan_.triangles.push_back({s[0], s[1], s[2]});
        if (quatrieme_ && s[3] != s[2])
            scan_.triangles.push_back({s[0], s[2], s[3]});
    }

    std::uint32_t sommet(const Coin &c)
    {
        // The size before the point is added is the index it will get; for a known corner the map
        // keeps the earlier index.
        const auto [it, nouveau] =
            sommets_.try_emplace(c, static_cast<std::uint32_t>(scan_.points.size()));
        if (nouveau)
            scan_.ajoutePoint({c[0], c[1], c[2]});
        return it->second;
    }

    FluxOctets flux_;
    ScanFace scan_;
    std::unordered_map<Coin, std::uint32_t, HachageCoin> sommets_;
    std::array<Coin, 4> coins_{};
    bool nomSection_ = false;
    bool entites_ = false;
    bool face_ = false;
    bool quatrieme_ = false; // a fourth corner was given
};

} // namespace

ScanFace LectureDxfFaces(QIODevice &source)
{
    return LecteurDxf(source).lecture();
}

} // namespace talvex
