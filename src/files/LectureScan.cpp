/*
 * Opens a scan file, chooses one reader for it from a table and hands it the open device. The
 * choice goes by signature first and by extension when no signature matches, so a PLY cloud saved
 * as .txt still reaches the PLY reader. Refusals leave through one function that puts the file
 * name in front of the reason, and a reader's own conversion errors are caught and sent out the
 * same way.
 */
#include "files/LectureScan.h"

#include "files/LectureDxfFaces.h"
#include "files/LectureLas.h"
#include "files/LectureNuageTexte.h"
#include "files/LectureObj.h"
#include "files/LecturePly.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/RaisonErreurFichier.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace talvex
{

namespace
{

using Lecteur = ScanFace (*)(QIODevice &, TriPoints *);

// A mesh's triangles index its vertices: they are all kept as they are.
template <ScanFace (*Lecture)(QIODevice &)> ScanFace Maillage(QIODevice &source, TriPoints *)
{
    return Lecture(source);
}

struct FormatScan {
    const char *extension;
    const char *signature; // the first bytes, when the format has them
    Lecteur lecteur;       // none for a format refused
};

// Extensions are in lower case because the suffix is lowered before the comparison. A null reader
// marks a format that is recognised only to be refused.
const std::array<FormatScan, 9> Formats{{
    {"las", "LASF", LectureLas},
    {"ply", "ply", LecturePly},
    {"obj", nullptr, Maillage<LectureObj>},
    {"dxf", nullptr, Maillage<LectureDxfFaces>},
    {"xyz", nullptr, LectureNuageTexte},
    {"pts", nullptr, LectureNuageTexte},
    {"csv", nullptr, LectureNuageTexte},
    {"txt", nullptr, LectureNuageTexte},
    {"e57", "ASTM-E57", nullptr},
}};

const FormatScan *ParSignature(const QByteArray &debut)
{
    for (const FormatScan &f : Formats)
        if (f.signature && debut.startsWith(f.signature))
            return &f;
    return nullptr;
}

const FormatScan *ParExtension(const QString &suffixe)
{
    for (const FormatScan &f : Formats)
        if (suffixe == QLatin1String(f.extension))
            return &f;
    return nullptr;
}

[[noreturn]] void Refus(const QString &nomFichier, const QString &raison)
{
    // Both texts go in through one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    throw ErreurConversion(QStringLiteral("Impossible de lire le scan « %1 » : %2")
                               .arg(EchappementControles(nomFichier), raison));
}

// A compressed LAS is named .laz whatever its first bytes say; it is refused by the LAS
// reader too, on its point format.
Lecteur LecteurDe(const QString &nomFichier, const QByteArray &debut)
{
    const QString suffixe = QFileInfo(nomFichier).suffix().toLower();
    const FormatScan *format = suffixe == QStringLiteral("laz") ? nullptr : ParSignature(debut);
    if (!format && suffixe != QStringLiteral("laz"))
        format = ParExtension(suffixe);
    if (format && format->lecteur)
        return format->lecteur;
    // E57 is the only entry with a null reader, so a format still set here can only be that one.
    if (format || suffixe == QStringLiteral("laz"))
        Refus(nomFichier, QStringLiteral("Talvex ne lit pas les fichiers %1 : convertissez le "
                                         "fichier en LAS ou en PLY")
                              .arg(format ? QStringLiteral("E57") : QStringLiteral("LAZ")));
    Refus(nomFichier, QStringLiteral("format inconnu ; Talvex lit les nuages LAS, PLY, XYZ, PTS et "
                                     "CSV et les maillages OBJ, PLY et DXF (3DFACE)"));
}

} // namespace

ScanFace LectureScan(const QString &nomFichier, TriPoints *tri, SuiviLecture *suivi)
{
    QFile fichier(nomFichier);
    if (QFileInfo(nomFichier).isDir() || !fichier.open(QIODevice::ReadOnly))
        Refus(nomFichier, QFileInfo(nomFichier).isDir() ? QStringLiteral("c'est un dossier")
                                                        : RaisonErreurFichier(fichier));
    // Eight bytes cover the longest signature, "ASTM-E57". Peeking leaves the position at 0, so
    // the reader still gets the file from its first byte.
    const Lecteur lecteur = LecteurDe(nomFichier, fichier.peek(8));
    // The reader is chosen outside the try: a refusal from there already names the file and would
    // otherwise be wrapped a second time.
    try {
        if (!suivi)
            return lecteur(fichier, tri);
        FichierSuivi suivie(fichier, *suivi);
        return lecteur(suivie, tri);
    } catch (const ErreurConversion &e) {
        Refus(nomFichier, e.message());
    }
}

} // namespace talvex
