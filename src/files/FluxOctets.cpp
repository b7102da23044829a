/*
 * Serves a device as runs of bytes or as lines out of one fixed buffer. The bytes between `debut_`
 * and `fin_` are read but not yet given; when they fall short, remplit slides them to the front
 * and reads more, while `base_` keeps the file offset right for the messages. What octets and
 * ligne hand out points into that buffer, so it must be used or copied before the next read.
 */
#include "files/FluxOctets.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"

#include <cstring>

namespace talvex
{

namespace
{

// 4 * 65536 = 262144 bytes, so a line of the longest accepted length fits with its end once
// remplit has moved it to the front.
constexpr qsizetype TailleTampon = 4 * FluxOctets::LongueurLigneMaximale;

} // namespace

FluxOctets::FluxOctets(QIODevice &source, const QString &nomFormat)
    : source_(source), nomFormat_(nomFormat), taille_(source.size()),
      tampon_(static_cast<size_t>(TailleTampon))
{
}

// Reads as much as the buffer can take, not just `n` bytes, and returns quietly at the end of the
// file: callers must check what is held afterwards.
void FluxOctets::remplit(qsizetype n)
{
    std::memmove(tampon_.data(), tampon_.data() + debut_, static_cast<size_t>(fin_ - debut_));
    base_ += debut_;
    fin_ -= debut_;
    debut_ = 0;
    while (fin_ < n) {
        const qint64 lus = source_.read(tampon_.data() + fin_, TailleTampon - fin_);
        if (lus < 0)
            refusOctet(base_ + fin_, QStringLiteral("lecture impossible"));
        if (lus == 0)
            return;
        fin_ += static_cast<qsizetype>(lus);
    }
}

const char *FluxOctets::octets(qsizetype n)
{
    if (fin_ - debut_ < n)
        remplit(n);
    if (fin_ - debut_ < n)
        refusOctet(position(), QStringLiteral("le fichier s'arrête avant les %1 octets "
                                              "attendus ici")
                                   .arg(n));
    const char *donnees = tampon_.data() + debut_;
    debut_ += n;
    return donnees;
}

// Goes through octets in steps of at most 65536 bytes, so a skip past the end of the file is
// refused like a read.
void FluxOctets::saute(qint64 n)
{
    while (n > 0) {
        const qsizetype pas = static_cast<qsizetype>(std::min<qint64>(n, LongueurLigneMaximale));
        octets(pas);
        n -= pas;
    }
}

bool FluxOctets::ligne(std::string_view &ligne)
{
    const char *debut = tampon_.data() + debut_;
    auto *fin = static_cast<const char *>(std::memchr(debut, '\n', size_t(fin_ - debut_)));
    // With more than 65536 bytes held and no line end among them, the line is already too long and
    // reading on would not help.
    if (!fin && fin_ - debut_ <= LongueurLigneMaximale) {
        remplit(TailleTampon);
        debut = tampon_.data();
        fin = static_cast<const char *>(std::memchr(debut, '\n', size_t(fin_)));
    }
    const qsizetype longueur = fin ? fin - debut : fin_ - debut_;
    // An empty line has a `fin` and is returned; nothing left and no `fin` is the end of the file.
    // A last line without a line end is still given.
    if (longueur == 0 && !fin)
        return false;
    // Counted before the length test, so that the refusal names the long line itself.
    ++ligne_;
    if (longueur > LongueurLigneMaximale)
        refusLigne(QStringLiteral("ligne de plus de %1 octets").arg(LongueurLigneMaximale));
    debut_ += longueur + (fin ? 1 : 0);
    ligne = std::string_view(debut, size_t(longueur));
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    return true;
}

void FluxOctets::refusOctet(qint64 position, const QString &raison) const
{
    throw ErreurConversion(
        QStringLiteral("%1, octet %2 : %3").arg(nomFormat_).arg(position).arg(raison));
}

void FluxOctets::refusLigne(const QString &raison) const
{
    refusLigne(ligne_, raison);
}

void FluxOctets::refusLigne(qint64 ligne, const QString &raison) const
{
    throw ErreurConversion(
        QStringLiteral("%1, ligne %2 : %3").arg(nomFormat_).arg(ligne).arg(raison));
}

QString CitationLigne(std::string_view ligne)
{
    return CitationEntree(QString::fromUtf8(ligne.data(), static_cast<qsizetype>(ligne.size())));
}

} // namespace talvex
