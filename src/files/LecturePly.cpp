/*
 * Reads a PLY cloud or mesh, ASCII or binary, by following the elements its header declares. Plan
 * first checks their counts against the bytes left and notes which properties hold the coordinates
 * and the face indices; Elements then walks the data in header order. The walk is written once, as
 * templates over two value readers with the same interface: debut opens an element, the reads
 * consume its properties in order and fin closes it. Each property has to be read or skipped,
 * since the next one starts where it ends. Binary vertices without lists take a faster route by
 * blocks.
 */
#include "files/LecturePly.h"

#include "files/EntetePly.h"
#include "files/NombreAscii.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace talvex
{

namespace
{

bool Fini(Vecteur3 p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

QString NonFini()
{
    return QStringLiteral("coordonnée infinie ou indéfinie");
}

// No property has this index, so comparing a property's position with an absent one simply never
// matches.
constexpr size_t Absente = std::numeric_limits<size_t>::max();

// What the reader takes from the elements it knows.
struct PlanPly {
    std::array<size_t, 3> xyz{Absente, Absente, Absente}; // property indices in "vertex"
    size_t indices = Absente;                             // the list in "face"
    // Taken from the header, so face indices can be checked even when the faces come before the
    // vertices.
    std::int64_t sommets = 0;
};

// A double holds every 32-bit integer and every float exactly, so the common return type loses
// nothing.
template <typename T> double Brut(const char *p, bool gros)
{
    return static_cast<double>(gros ? qFromBigEndian<T>(p) : qFromLittleEndian<T>(p));
}

double ValeurBinaire(const char *p, TypePly type, bool gros)
{
    // Single bytes have no byte order, but their sign must be forced, since plain char is signed
    // on some platforms only. Float64 leaves the switch for the final return.
    switch (type) {
    case TypePly::Int8:
        return static_cast<signed char>(*p);
    case TypePly::Uint8:
        return static_cast<unsigned char>(*p);
    case TypePly::Int16:
        return Brut<qint16>(p, gros);
    case TypePly::Uint16:
        return Brut<quint16>(p, gros);
    case TypePly::Int32:
        return Brut<qint32>(p, gros);
    case TypePly::Uint32:
        return Brut<quint32>(p, gros);
    case TypePly::Float32:
        return Brut<float>(p, gros);
    case TypePly::Float64:
        break;
    }
    return Brut<double>(p, gros);
}

bool EstEntier(TypePly type)
{
    return type != TypePly::Float32 && type != TypePly::Float64;
}

// The values of one element after another in a binary file.
class ValeursBinaires
{
public:
    ValeursBinaires(FluxOctets &flux, bool gros) : flux_(flux), gros_(gros) {}
    // Keeps where the element starts: a refusal raised while reading it names that offset, not the
    // byte of the faulty value.
    void debut() { position_ = flux_.position(); }
    // A binary element has no end mark to check; the method exists for the interface shared with
    // ValeursAscii.
    void fin() const {}
    double reel(TypePly type)
    {
        return ValeurBinaire(flux_.octets(TailleTypePly(type)), type, gros_);
    }
    // Passing through a double is exact here, since the integer types have at most 32 bits.
    std::int64_t entier(TypePly type) { return static_cast<std::int64_t>(reel(type)); }
    void saute(TypePly type, std::int64_t n) { flux_.saute(n * TailleTypePly(type)); }
    [[noreturn]] void refus(const QString &raison) const { flux_.refusOctet(position_, raison); }

private:
    FluxOctets &flux_;
    bool gros_;
    qint64 position_ = 0;
};

// The values of one element after another in an ASCII file: one element a line.
class ValeursAscii
{
public:
    explicit ValeursAscii(FluxOctets &flux) : flux_(flux) {}
    // Moves to the next line that is not blank. `ligne_` is a view of the stream's line, so an
    // element must be consumed before the next call.
    void debut()
    {
        std::string_view ligne;
        do {
            if (!flux_.ligne(ligne))
                flux_.refusLigne(QStringLiteral("le fichier s'arrête avant la fin des éléments "
                                                "annoncés"));
            ligne = SansEspaces(ligne);
        } while (ligne.empty());
        ligne_ = ligne;
    }
    // Values left on the line mean that it does not match the properties declared in the header.
    void fin() const
    {
        if (!SansEspaces(ligne_).empty())
            refus(QStringLiteral("valeurs en trop : « %1 »").arg(CitationLigne(ligne_)));
    }
    // The declared type is ignored: text is parsed the same way for each numeric type, and no
    // range is checked against it.
    double reel(TypePly)
    {
        double valeur = 0;
        const std::string_view mot = suivant();
        if (!LectureReelAscii(mot, valeur))
            refus(QStringLiteral("« %1 » n'est pas un nombre").arg(CitationLigne(mot)));
        return valeur;
    }
    std::int64_t entier(TypePly)
    {
        std::int64_t valeur = 0;
        const std::string_view mot = suivant();
        if (!LectureEntierAscii(mot, valeur))
            refus(QStringLiteral("« %1 » n'est pas un entier").arg(CitationLigne(mot)));
        return valeur;
    }
    // Skipped values must be present but are not parsed, so a word that is no number passes here.
    void saute(TypePly, std::int64_t n)
    {
        for (std::int64_t i = 0; i < n; ++i)
            suivant();
    }
    [[noreturn]] void refus(const QString &raison) const { flux_.refusLigne(raison); }

private:
    std::string_view suivant()
    {
        const size_t debut = ligne_.find_first_not_of(" \t");
        // An element cannot run on to the next line: a short line is refused.
        if (debut == std::string_view::npos)
            refus(QStringLiteral("valeurs manquantes"));
        const size_t fin = std::min(ligne_.find_first_of(" \t", debut), ligne_.size());
        const std::string_view mot = ligne_.substr(debut, fin - debut);
        ligne_.remove_prefix(fin);
        return mot;
    }

    FluxOctets &flux_;
    std::string_view ligne_;
};

template <class Valeurs> std::int64_t NombreListe(Valeurs &v, const ProprietePly &p)
{
    // The count precedes the values of a list. A signed count type can hold a negative number,
    // which would turn a skip into a move backwards.
    const std::int64_t n = v.entier(p.typeNombre);
    if (n < 0)
        v.refus(QStringLiteral("liste de %1 valeurs").arg(n));
    return n;
}

template <class Valeurs> void SautePropriete(Valeurs &v, const ProprietePly &p)
{
    // The count of a list is read before the skip, which then starts at the first value. A scalar
    // is skipped as one value.
    v.saute(p.type, p.liste ? NombreListe(v, p) : 1);
}

template <class Valeurs> Vecteur3 Sommet(Valeurs &v, const ElementPly &e, const PlanPly &plan)
{
    std::array<double, 3> xyz{};
    v.debut();
    for (size_t i = 0; i < e.proprietes.size(); ++i) {
        // A property that is no coordinate is not found, and the search gives 3. The coordinates
        // may thus stand in any order among the properties: with z, x, y, the first value goes to
        // xyz[2].
        const size_t axe = std::find(plan.xyz.begin(), plan.xyz.end(), i) - plan.xyz.begin();
        if (axe < 3)
            xyz[axe] = v.reel(e.proprietes[i].type);
        else
            SautePropriete(v, e.proprietes[i]);
    }
    v.fin();
    const Vecteur3 p{xyz[0], xyz[1], xyz[2]};
    // A NaN or an infinity may come from the file itself, so it is tested once the vertex is
    // complete.
    if (!Fini(p))
        v.refus(NonFini());
    return p;
}

// A polygon fanned from its first corner.
template <class Valeurs>
void Face(Valeurs &v, const ProprietePly &p, const PlanPly &plan,
          std::vector<TriangleScan> &triangles)
{
    const std::int64_t n = NombreListe(v, p);
    if (n < 3)
        v.refus(QStringLiteral("face de %1 sommets (3 au moins)").arg(n));
    // The first corner and the latest one, as the fan advances: a face 0, 1, 2, 3 gives (0, 1, 2)
    // and (0, 2, 3).
    std::array<std::uint32_t, 2> premiers{};
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t indice = v.entier(p.type);
        if (indice < 0 || indice >= plan.sommets)
            v.refus(QStringLiteral("sommet %1 hors des %2 sommets du fichier")
                        .arg(indice)
                        .arg(plan.sommets));
        // The cast loses nothing: the index is below the vertex count, which PlanSommets limits to
        // 32 bits.
        const auto sommet = static_cast<std::uint32_t>(indice);
        if (i >= 2)
            triangles.push_back({premiers[0], premiers[1], sommet});
        premiers[i == 0 ? 0 : 1] = sommet;
    }
}

template <class Valeurs>
void Faces(Valeurs &v, const ElementPly &e, const PlanPly &plan,
           std::vector<TriangleScan> &triangles)
{
    // One triangle per face is a starting size, bounded by the check made in Plan; faces with more
    // corners make the vector grow.
    triangles.reserve(triangles.size() + static_cast<size_t>(e.nombre));
    for (std::int64_t k = 0; k < e.nombre; ++k) {
        v.debut();
        for (size_t i = 0; i < e.proprietes.size(); ++i) {
            // The other properties of a face, before or after its index list, are stepped over to
            // stay aligned with the data.
            if (i == plan.indices)
                Face(v, e.proprietes[i], plan, triangles);
            else
                SautePropriete(v, e.proprietes[i]);
        }
        v.fin();
    }
}

// Walks the elements one by one even though nothing is kept: list lengths vary, and in ASCII each
// element has its own line.
template <class Valeurs> void Saute(Valeurs &v, const ElementPly &e)
{
    for (std::int64_t k = 0; k < e.nombre; ++k) {
        v.debut();
        for (const ProprietePly &p : e.proprietes)
            SautePropriete(v, p);
        v.fin();
    }
}

// The bytes an element takes at least: ASCII writes a value and a separator each.
std::int64_t TailleMinimale(const ElementPly &e, CodagePly codage)
{
    std::int64_t taille = 0;
    // A list may be empty, so in binary only its count is certain: a list counted by a Uint8 adds
    // 1 byte, while three Float32 scalars add 12.
    for (const ProprietePly &p : e.proprietes)
        taille += codage == CodagePly::Ascii ? 2 : TailleTypePly(p.liste ? p.typeNombre : p.type);
    return taille;
}

// A list makes the size vary from one record to the next, which rules out computing positions in a
// block.
bool TailleFixe(const ElementPly &e)
{
    return std::none_of(e.proprietes.begin(), e.proprietes.end(),
                        [](const ProprietePly &p) { return p.liste; });
}

// Returns the first property, in header order, that bears one of the names, or Absente.
size_t Indice(const ElementPly &e, std::initializer_list<std::string_view> noms)
{
    for (size_t i = 0; i < e.proprietes.size(); ++i)
        for (std::string_view nom : noms)
            if (e.proprietes[i].nom == nom)
                return i;
    return Absente;
}

void PlanSommets(FluxOctets &flux, const ElementPly &e, PlanPly &plan)
{
    plan.xyz = {Indice(e, {"x"}), Indice(e, {"y"}), Indice(e, {"z"})};
    // A coordinate declared as a list is refused as well: the readers take one value for each
    // axis.
    for (size_t i : plan.xyz)
        if (i == Absente || e.proprietes[i].liste)
            flux.refusLigne(e.ligne,
                            QStringLiteral("les sommets n'ont pas de propriétés x, y et z"));
    // Triangles store vertex indices on 32 bits.
    if (e.nombre > std::numeric_limits<std::uint32_t>::max())
        flux.refusLigne(e.ligne, QStringLiteral("%1 sommets, trop pour Talvex").arg(e.nombre));
    plan.sommets = e.nombre;
}

void PlanFaces(FluxOctets &flux, const ElementPly &e, PlanPly &plan)
{
    plan.indices = Indice(e, {"vertex_indices", "vertex_index"});
    // Indices of a floating type are refused here, before any face is read.
    if (plan.indices == Absente || !e.proprietes[plan.indices].liste ||
        !EstEntier(e.proprietes[plan.indices].type))
        flux.refusLigne(e.ligne, QStringLiteral("les faces n'ont pas de liste d'indices entiers "
                                                "« vertex_indices »"));
}

// Every count checked against what is left of the file, so that nothing is reserved or
// looped over on a header's word alone.
PlanPly Plan(FluxOctets &flux, const EntetePly &entete)
{
    PlanPly plan;
    bool sommets = false;
    for (const ElementPly &e : entete.elements) {
        const std::int64_t minimale = TailleMinimale(e, entete.codage);
        // This also keeps the division below from dividing by zero. An element declared with a
        // count of 0 may have no property.
        if (e.nombre > 0 && minimale == 0)
            flux.refusLigne(e.ligne, QStringLiteral("élément sans propriété"));
        // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 1000
        // bytes left and 12 per vertex, 83 vertices pass and 84 are refused.
        if (e.nombre > 0 && e.nombre > flux.restant() / minimale)
            flux.refusLigne(e.ligne, QStringLiteral("%1 éléments « %2 » annoncés, le fichier n'en "
                                                    "contient pas autant")
                                         .arg(e.nombre)
                                         .arg(CitationLigne(e.nom)));
        // Only the first "vertex" element supplies the points; Elements follows the same rule and
        // skips a later one.
        if (e.nom == "vertex" && !sommets) {
            PlanSommets(flux, e, plan);
            sommets = true;
        }
    }
    if (!sommets)
        flux.refusLigne(QStringLiteral("aucun élément « vertex » dans l'en-tête"));
    for (const ElementPly &e : entete.elements)
        if (e.nom == "face")
            PlanFaces(flux, e, plan);
    return plan;
}

// Records of fixed size read a block at a time: the speed of large binary clouds.
void SommetsFixes(FluxOctets &flux, const ElementPly &e, const PlanPly &plan, bool gros,
                  ScanFace &scan)
{
    // Byte offset of each axis within a record. Float32 x, y, z followed by a Uint8 give 0, 4 and
    // 8, and a record of 13 bytes.
    std::array<qsizetype, 3> decalages{};
    qsizetype taille = 0;
    for (size_t i = 0; i < e.proprietes.size(); ++i) {
        for (int axe = 0; axe < 3; ++axe)
            if (plan.xyz[axe] == i)
                decalages[axe] = taille;
        taille += TailleTypePly(e.proprietes[i].type);
    }
    // A record longer than a block would make parBloc 0, and the loop below would never advance.
    if (taille > FluxOctets::LongueurLigneMaximale)
        flux.refusLigne(e.ligne, QStringLiteral("sommets de %1 octets, trop longs").arg(taille));
    // Each axis keeps its own type, as the header may declare them differently.
    const TypePly tx = e.proprietes[plan.xyz[0]].type, ty = e.proprietes[plan.xyz[1]].type,
                  tz = e.proprietes[plan.xyz[2]].type;
    const std::int64_t parBloc = FluxOctets::LongueurLigneMaximale / taille;
    for (std::int64_t reste = e.nombre; reste > 0;) {
        const std::int64_t n = std::min(reste, parBloc);
        const char *p = flux.octets(n * taille);
        for (std::int64_t i = 0; i < n; ++i, p += taille) {
            const Vecteur3 point{ValeurBinaire(p + decalages[0], tx, gros),
                                 ValeurBinaire(p + decalages[1], ty, gros),
                                 ValeurBinaire(p + decalages[2], tz, gros)};
            // The stream already stands at the end of the block, so the record's start is found by
            // going back over the records from i on: with 100 records of 13 bytes, record 98
            // starts 26 bytes before the end.
            if (!Fini(point))
                flux.refusOctet(flux.position() - (n - i) * taille, NonFini());
            scan.ajoutePoint(point);
        }
        reste -= n;
    }
}

template <class Valeurs>
void Elements(Valeurs &v, FluxOctets &flux, const EntetePly &entete, const PlanPly &plan,
              ScanFace &scan)
{
    // Mirrors the flag in Plan, so that the element read as points is the one whose properties
    // were planned.
    bool sommetsLus = false;
    for (const ElementPly &e : entete.elements) {
        if (e.nom == "vertex" && !sommetsLus) {
            sommetsLus = true;
            // The count was checked against the file's size in Plan, so the header alone cannot
            // ask for an arbitrary amount of memory.
            scan.reserve(static_cast<std::uint64_t>(e.nombre));
            // Decided at compile time: values in text have no fixed width, so the block route
            // exists for the binary reader only.
            if constexpr (std::is_same_v<Valeurs, ValeursBinaires>) {
                if (TailleFixe(e)) {
                    SommetsFixes(flux, e, plan, entete.codage == CodagePly::GrosBoutiste, scan);
                    // The block route has consumed the whole element; going on would read its
                    // vertices again from the data that follow.
                    continue;
                }
            }
            for (std::int64_t k = 0; k < e.nombre; ++k)
                scan.ajoutePoint(Sommet(v, e, plan));
        } else if (e.nom == "face")
            Faces(v, e, plan, scan.triangles);
        else
            Saute(v, e);
    }
}

QString Variante(CodagePly codage)
{
    switch (codage) {
    case CodagePly::Ascii:
        return QStringLiteral("ASCII");
    case CodagePly::PetitBoutiste:
        return QStringLiteral("binaire petit-boutiste");
    case CodagePly::GrosBoutiste:
        break;
    }
    return QStringLiteral("binaire gros-boutiste");
}

// A mesh's faces index its vertices: they are all kept, untouched.
bool AvecFaces(const EntetePly &entete)
{
    // A "face" element with a count of 0 does not make the file a mesh, so such a cloud still goes
    // through `tri`.
    return std::any_of(entete.elements.begin(), entete.elements.end(),
                       [](const ElementPly &e) { return e.nom == "face" && e.nombre > 0; });
}

} // namespace

// The header and the plan come first, so a file whose counts or properties do not fit is refused
// before any point is stored.
ScanFace LecturePly(QIODevice &source, TriPoints *tri)
{
    FluxOctets flux(source, QStringLiteral("Fichier PLY"));
    const EntetePly entete = LectureEntetePly(flux);
    const PlanPly plan = Plan(flux, entete);
    ScanFace scan;
    // Set before the data are read, because the points are added during the walk.
    scan.tri = AvecFaces(entete) ? nullptr : tri;
    scan.format = QStringLiteral("ply");
    scan.variante = Variante(entete.codage);
    // The encoding picks the reader once, outside the loops over the elements.
    if (entete.codage == CodagePly::Ascii) {
        ValeursAscii v(flux);
        Elements(v, flux, entete, plan, scan);
    } else {
        ValeursBinaires v(flux, entete.codage == CodagePly::GrosBoutiste);
        Elements(v, flux, entete, plan, scan);
    }
    // Cleared so that the returned scan does not point to an object owned by the caller.
    scan.tri = nullptr;
    return scan;
}

} // namespace talvex
