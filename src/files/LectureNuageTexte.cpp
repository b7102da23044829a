/*
 * Reads a text point cloud whose column separator is not known in advance. The first line that
 * gives three numbers under one of four splittings fixes the splitting for the rest of the file,
 * and a later line that does not fit is refused. Before that, one header line may be passed over;
 * if it is a lone integer, it is kept and compared with the number of points at the end. Blank
 * lines are skipped throughout.
 */
#include "files/LectureNuageTexte.h"

#include "files/FluxOctets.h"
#include "files/NombreAscii.h"

#include <array>
#include <optional>

namespace talvex
{

namespace
{

// How the columns of a line are split; ' ' stands for any run of spaces and tabs.
struct Decoupage {
    char separateur;
    // Whether a comma inside a column is a decimal sign; false when the comma already separates
    // the columns.
    bool virguleDecimale;
    const char *nom;
};

// In the order tried: the first that reads three numbers on the first data line wins.
constexpr std::array<Decoupage, 4> Decoupages{{{';', true, "séparateur « ; »"},
                                               {'\t', true, "séparateur tabulation"},
                                               {',', false, "séparateur « , »"},
                                               {' ', true, "séparateur espace"}}};

// The longest number read; a longer field is no coordinate.
constexpr size_t ChiffresMaximaux = 64;

bool Nombre(std::string_view champ, bool virgule, double &valeur)
{
    champ = SansEspaces(champ);
    if (!virgule || champ.find(',') == std::string_view::npos)
        return LectureReelAscii(champ, valeur);
    // The copy below goes into a fixed buffer, so the length must be tested first. Fields without
    // a comma are parsed in place and skip this limit.
    if (champ.size() > ChiffresMaximaux)
        return false;
    std::array<char, ChiffresMaximaux> chiffres{};
    for (size_t i = 0; i < champ.size(); ++i)
        chiffres[i] = champ[i] == ',' ? '.' : champ[i];
    return LectureReelAscii(std::string_view(chiffres.data(), champ.size()), valeur);
}

// The next column of `ligne`, taken off it.
std::string_view Colonne(std::string_view &ligne, char separateur)
{
    if (separateur == ' ') {
        // On a blank remainder the search returns npos, for which substr would throw; the clamp
        // gives an empty column instead.
        ligne = ligne.substr(std::min(ligne.find_first_not_of(" \t"), ligne.size()));
        const size_t fin = std::min(ligne.find_first_of(" \t"), ligne.size());
        const std::string_view colonne = ligne.substr(0, fin);
        ligne.remove_prefix(fin);
        return colonne;
    }
    const size_t fin = ligne.find(separateur);
    const std::string_view colonne = ligne.substr(0, fin);
    // Only one separator is taken off, so two in a row give an empty column, unlike a run of
    // spaces.
    ligne.remove_prefix(fin == std::string_view::npos ? ligne.size() : fin + 1);
    return colonne;
}

// Looks at the first three columns only. It reports failure without throwing, so the caller can
// try another splitting, and it works on its own copy of the view, so a failed attempt leaves the
// caller's line whole.
std::optional<Vecteur3> Point(std::string_view ligne, const Decoupage &d)
{
    std::array<double, 3> xyz{};
    for (double &v : xyz)
        if (!Nombre(Colonne(ligne, d.separateur), d.virguleDecimale, v))
            return std::nullopt;
    return Vecteur3{xyz[0], xyz[1], xyz[2]};
}

class LecteurNuage
{
public:
    explicit LecteurNuage(QIODevice &source)
        : flux_(source, QStringLiteral("Nuage de points texte"))
    {
    }

    ScanFace lecture(TriPoints *tri)
    {
        ScanFace scan;
        scan.tri = tri;
        scan.format = QStringLiteral("texte");
        std::string_view ligne;
        while (flux_.ligne(ligne))
            if (!SansEspaces(ligne).empty())
                scan.ajoutePoint(point(ligne));
        scan.tri = nullptr;
        // Too few and too many points are both refused. The comparison uses pointsLus, not the
        // size of the stored list.
        if (annonce_ && *annonce_ != static_cast<std::int64_t>(scan.pointsLus))
            flux_.refusLigne(1, QStringLiteral("%1 points annoncés, le fichier en contient %2")
                                    .arg(*annonce_)
                                    .arg(scan.pointsLus));
        // An empty file never fixes a splitting: it gives an empty scan with an empty variant.
        scan.variante = decoupage_ ? QString::fromUtf8(decoupage_->nom) : QString();
        return scan;
    }

private:
    Vecteur3 point(std::string_view ligne)
    {
        if (decoupage_) {
            if (const auto p = Point(ligne, *decoupage_))
                return *p;
            refus(ligne);
        }
        // "1,5;2,5;3,5" succeeds at once with ";" and gives 1.5, 2.5 and 3.5; the later splittings
        // are not tried.
        for (const Decoupage &d : Decoupages)
            if (const auto p = Point(ligne, d)) {
                decoupage_ = &d;
                return *p;
            }
        // The line is used here for the last time, since the next read may reuse its buffer.
        entete(ligne);
        std::string_view suivante;
        do {
            if (!flux_.ligne(suivante))
                flux_.refusLigne(QStringLiteral("aucun point après l'en-tête"));
        } while (SansEspaces(suivante).empty());
        // Recurses once at most: entete_ is now set, so the next line either fixes the splitting
        // or is refused.
        return point(suivante);
    }

    // Only the first line may be a header.
    void entete(std::string_view ligne)
    {
        if (entete_)
            refus(ligne);
        entete_ = true;
        std::int64_t nombre = 0;
        // "1500" announces 1500 points; a header of column names leaves annonce_ empty and no
        // count is checked.
        if (LectureEntierAscii(SansEspaces(ligne), nombre))
            annonce_ = nombre;
    }

    [[noreturn]] void refus(std::string_view ligne) const
    {
        flux_.refusLigne(
            QStringLiteral("« %1 » : x, y et z attendus en tête de ligne%2")
                .arg(CitationLigne(ligne),
                     decoupage_ ? QStringLiteral(" (%1)").arg(QString::fromUtf8(decoupage_->nom))
                                : QString()));
    }

    FluxOctets flux_;
    // Null until a first point is read, then points into the constant table.
    const Decoupage *decoupage_ = nullptr;
    bool entete_ = false;
    std::optional<std::int64_t> annonce_;
};

} // namespace

ScanFace LectureNuageTexte(QIODevice &source, TriPoints *tri)
{
    return LecteurNuage(source).lecture(tri);
}

} // namespace talvex
