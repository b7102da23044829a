#pragma once

#include <QByteArray>
#include <QString>

namespace talvex
{

// The largest input read. The largest survey file the model holds is about 0.6 MB and the
// largest instrument text about 0.3 MB; anything much bigger is the wrong file or an
// endless stream, refused before it costs memory.
constexpr qint64 TailleMaximaleEntree = 16 * 1024 * 1024;

// What a file read holds, as the messages name it.
enum class GenreFichier {
    Releve, // a survey file or an instrument's text, most of what is read
    Parametres,
    Forages,
    Sequence,
    AssociationScan,
};

// The whole file as bytes, read once, so that a FIFO or a pipe ("/dev/stdin") reads as a
// regular file does. Throws ErreurConversion with a French message naming the file and the
// reason when it cannot be opened or read, or holds more than TailleMaximaleEntree bytes
// (a regular file is refused on its size, before any read; the message names `genre`).
QByteArray ContenuFichier(const QString &nomFichier, GenreFichier genre = GenreFichier::Releve);

// The same for the standard input, which only a survey is read from.
QByteArray ContenuEntreeStandard();

} // namespace talvex
