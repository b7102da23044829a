#pragma once

#include <QIODevice>
#include <QString>

#include <string_view>
#include <vector>

namespace talvex
{

// A file read through a buffer of fixed size, as bytes or as lines, so that a scan of
// gigabytes is read without its text ever being held. Every refusal names the format, then
// the byte offset or the line where the reader stopped.
class FluxOctets
{
public:
    // The longest line read, and the most bytes one call may ask for.
    static constexpr qsizetype LongueurLigneMaximale = 65536;

    // `nomFormat` starts the messages: "Fichier LAS".
    FluxOctets(QIODevice &source, const QString &nomFormat);

    qint64 taille() const { return taille_; }
    qint64 position() const { return base_ + debut_; }
    qint64 restant() const { return taille_ - position(); }
    qint64 numeroLigne() const { return ligne_; }

    // The next `n` bytes, valid until the next call; refused when the file ends first.
    const char *octets(qsizetype n);
    void saute(qint64 n);
    // The next line without its end (LF or CR LF); false at the end of the file.
    bool ligne(std::string_view &ligne);

    [[noreturn]] void refusOctet(qint64 position, const QString &raison) const;
    // At the line last read, or at `ligne`.
    [[noreturn]] void refusLigne(const QString &raison) const;
    [[noreturn]] void refusLigne(qint64 ligne, const QString &raison) const;

private:
    // Moves what is left to the front and reads until `n` bytes are held or the file ends.
    void remplit(qsizetype n);

    QIODevice &source_;
    QString nomFormat_;
    qint64 taille_;
    std::vector<char> tampon_;
    qint64 base_ = 0;     // the file offset of tampon_[0]
    qsizetype debut_ = 0; // the next byte to give
    qsizetype fin_ = 0;   // the end of the bytes held
    qint64 ligne_ = 0;
};

// A line as a message quotes it.
QString CitationLigne(std::string_view ligne);

} // namespace talvex
