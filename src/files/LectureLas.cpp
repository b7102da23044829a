/*
 * Reads an uncompressed LAS cloud in two stages: the header is decoded and checked into an
 * EnTeteLas, then the point records are read in blocks from that alone. The checks come first
 * because the point loop makes none: it relies on records long enough for their format, on a count
 * that fits in the file and on scales that keep coordinates finite. Header refusals carry the byte
 * offset of a field concerned. The stream is read forward only, so the order of the reads matters.
 */
#include "files/LectureLas.h"

#include "files/FluxOctets.h"

#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>

namespace talvex
{

namespace
{

// Offsets in the public header block.
constexpr qint64 Version = 24;
// Positions are counted from the first byte of the file; fields of several bytes are
// little-endian.
constexpr qint64 TailleEnTete = 94;
constexpr qint64 DebutPoints = 96;
constexpr qint64 FormatPoint = 104;
constexpr qint64 LongueurPoint = 105;
constexpr qint64 NombrePoints = 107;
constexpr qint64 Echelles = 131;
constexpr qint64 Origines = 155;
constexpr qint64 NombrePoints64 = 247;
// The header up to the bounds, then up to 1.4's 64-bit counts.
constexpr qsizetype EnTeteCommun = 227;
// The 64-bit count at 247 lies past the 227 common bytes, so a 1.4 header takes a second read of
// 375 - 227 = 148 bytes.
constexpr qsizetype EnTete14 = 375;

// The shortest record of each point format: the fields it must hold.
constexpr std::array<int, 11> LongueurMinimale{20, 28, 26, 34, 57, 63, 30, 36, 38, 59, 67};

QString ConseilConversion()
{
    return QStringLiteral("convertissez le fichier en LAS non compressé ou en PLY");
}

// `position` is relative to the pointer given, not always to the file. The Qt conversion accepts
// any alignment, which odd offsets such as 107 and 131 need.
template <typename T> T Lu(const char *enTete, qint64 position)
{
    return qFromLittleEndian<T>(enTete + position);
}

// `nombre` is the count already chosen between the 32-bit and 64-bit fields; `longueur` is the
// step from one record to the next, in bytes.
struct EnTeteLas {
    int versionMineure = 0;
    int format = 0;
    qint64 debutPoints = 0;
    int longueur = 0;
    quint64 nombre = 0;
    Vecteur3 echelle;
    Vecteur3 origine;
};

int VersionMineure(FluxOctets &flux, const char *h)
{
    if (std::memcmp(h, "LASF", 4) != 0)
        flux.refusOctet(0,
                        QStringLiteral("signature « LASF » absente : ce n'est pas un fichier LAS"));
    // Plain char may be signed: without the cast, a minor version byte of 200 would become -56 and
    // pass the test against 4.
    const int majeure = static_cast<unsigned char>(h[Version]);
    const int mineure = static_cast<unsigned char>(h[Version + 1]);
    if (majeure != 1 || mineure > 4)
        flux.refusOctet(
            Version, QStringLiteral("version %1.%2 non lue (1.0 à 1.4)").arg(majeure).arg(mineure));
    return mineure;
}

int FormatDePoint(FluxOctets &flux, const char *h)
{
    const int octet = static_cast<unsigned char>(h[FormatPoint]);
    // The two high bits mark compression. They are tested before the range, or a byte such as 131
    // would be reported as an unknown format instead of a compressed cloud.
    if (octet & 0xC0)
        flux.refusOctet(FormatPoint,
                        QStringLiteral("nuage compressé (LAZ), que Talvex ne lit pas : %1")
                            .arg(ConseilConversion()));
    // This bound also keeps the index into LongueurMinimale, which has 11 entries, in range.
    if (octet > 10)
        flux.refusOctet(FormatPoint,
                        QStringLiteral("format de point %1 inconnu (0 à 10)").arg(octet));
    return octet;
}

Vecteur3 Triplet(const char *h, qint64 position)
{
    return {Lu<double>(h, position), Lu<double>(h, position + 8), Lu<double>(h, position + 16)};
}

// Scale and offset must keep every 32-bit coordinate finite, and the scale separate points.
void VerifieEchelle(FluxOctets &flux, const EnTeteLas &e)
{
    // 2^31 is the largest magnitude of a signed 32-bit integer, so one test per axis covers every
    // raw coordinate. NaN and infinity in the scale or origin fail it too. A zero scale would put
    // all points on the origin; a negative one is accepted.
    const double plusGrand = 2147483648.0;
    for (const auto &[echelle, origine] :
         {std::pair{e.echelle.x, e.origine.x}, std::pair{e.echelle.y, e.origine.y},
          std::pair{e.echelle.z, e.origine.z}}) {
        if (!std::isfinite(std::abs(echelle) * plusGrand + std::abs(origine)) || echelle == 0)
            flux.refusOctet(Echelles,
                            QStringLiteral("échelle ou origine des coordonnées invalide"));
    }
}

quint64 Nombre(FluxOctets &flux, const char *h, const EnTeteLas &e)
{
    const quint64 ancien = Lu<quint32>(h, NombrePoints);
    if (e.versionMineure < 4)
        return ancien;
    // The common bytes are already consumed, so this read starts at byte 227 and the count lies at
    // 247 - 227 = 20 within it.
    const char *suite = flux.octets(EnTete14 - EnTeteCommun);
    const quint64 nombre = Lu<quint64>(suite, NombrePoints64 - EnTeteCommun);
    // A 1.4 file that leaves the 64-bit count at zero falls back on the 32-bit one.
    return nombre != 0 ? nombre : ancien;
}

void VerifieTailles(FluxOctets &flux, const char *h, const EnTeteLas &e)
{
    const qint64 tailleEnTete = Lu<quint16>(h, TailleEnTete);
    const qint64 minimale = e.versionMineure >= 4 ? EnTete14 : e.versionMineure == 3 ? 235 : 227;
    // With the next test, this also ensures that the jump to the points goes forward: 227 or 375
    // bytes have been read by then.
    if (tailleEnTete < minimale)
        flux.refusOctet(TailleEnTete,
                        QStringLiteral("en-tête de %1 octets, trop court pour la version "
                                       "1.%2 (%3 au moins)")
                            .arg(tailleEnTete)
                            .arg(e.versionMineure)
                            .arg(minimale));
    if (e.debutPoints < tailleEnTete || e.debutPoints > flux.taille())
        flux.refusOctet(DebutPoints, QStringLiteral("début des points (octet %1) hors du fichier "
                                                    "ou dans son en-tête")
                                         .arg(e.debutPoints));
    // Longer records are accepted and their extra bytes stepped over. The minimum of 20 also keeps
    // the division below from dividing by zero.
    if (e.longueur < LongueurMinimale[static_cast<size_t>(e.format)])
        flux.refusOctet(LongueurPoint,
                        QStringLiteral("enregistrements de %1 octets, trop courts pour "
                                       "le format de point %2")
                            .arg(e.longueur)
                            .arg(e.format));
    // Points starting at byte 227 of a 1227-byte file, in records of 20 bytes, leave room for 1000
    // / 20 = 50; a header announcing 51 is refused.
    const quint64 place = static_cast<quint64>(flux.taille() - e.debutPoints) / quint64(e.longueur);
    if (e.nombre > place)
        flux.refusOctet(e.versionMineure >= 4 ? NombrePoints64 : NombrePoints,
                        QStringLiteral("%1 points annoncés, le fichier en contient au plus %2")
                            .arg(e.nombre)
                            .arg(place));
}

// The version is read first because it decides where the count is found and how long the header
// must be. `h` is borrowed from the stream and is used only until the next read.
EnTeteLas LectureEnTete(FluxOctets &flux)
{
    const char *h = flux.octets(EnTeteCommun);
    EnTeteLas e;
    e.versionMineure = VersionMineure(flux, h);
    e.format = FormatDePoint(flux, h);
    e.debutPoints = Lu<quint32>(h, DebutPoints);
    e.longueur = Lu<quint16>(h, LongueurPoint);
    e.echelle = Triplet(h, Echelles);
    e.origine = Triplet(h, Origines);
    VerifieEchelle(flux, e);
    // Copied now: reading 1.4's counts may move the buffer under `h`.
    char debut[EnTeteCommun];
    std::memcpy(debut, h, sizeof debut);
    e.nombre = Nombre(flux, debut, e);
    VerifieTailles(flux, debut, e);
    return e;
}

// Every format starts its records with X, Y and Z as 32-bit integers.
void LecturePoints(FluxOctets &flux, const EnTeteLas &e, ScanFace &scan)
{
    // Whatever lies between the header and the first point is skipped unread.
    flux.saute(e.debutPoints - flux.position());
    scan.reserve(e.nombre);
    // A block holds whole records, so none straddles two reads.
    const quint64 parBloc = quint64(FluxOctets::LongueurLigneMaximale / e.longueur);
    for (quint64 reste = e.nombre; reste > 0;) {
        const quint64 n = std::min(reste, parBloc);
        const char *p = flux.octets(static_cast<qsizetype>(n) * e.longueur);
        // The step is the record length, not the 12 bytes used, which passes over the other
        // fields. A raw 123456 with scale 0.001 and origin 500 gives 623.456.
        for (quint64 i = 0; i < n; ++i, p += e.longueur)
            scan.ajoutePoint({qFromLittleEndian<qint32>(p) * e.echelle.x + e.origine.x,
                              qFromLittleEndian<qint32>(p + 4) * e.echelle.y + e.origine.y,
                              qFromLittleEndian<qint32>(p + 8) * e.echelle.z + e.origine.z});
        reste -= n;
    }
}

} // namespace

ScanFace LectureLas(QIODevice &source, TriPoints *tri)
{
    FluxOctets flux(source, QStringLiteral("Fichier LAS"));
    const EnTeteLas e = LectureEnTete(flux);
    ScanFace scan;
    scan.tri = tri;
    scan.format = QStringLiteral("las");
    scan.variante = QStringLiteral("1.%1, format de point %2").arg(e.versionMineure).arg(e.format);
    LecturePoints(flux, e, scan);
    // The returned scan keeps no pointer to the caller's object.
    scan.tri = nullptr;
    return scan;
}

} // namespace talvex
