#pragma once

#include <QByteArray>
#include <QString>
#include <utility>

namespace talvex
{

// The lines of a whole Windows-1252 text held in memory, one after the other, each read
// into Unicode only when asked for (the text is never held twice). A line ends at LF; a CR
// just before it is dropped, so CR LF and LF files read alike.
class LignesTexte
{
public:
    // `messageFin` is the error given when a line is asked for past the end.
    LignesTexte(QByteArray octets, QString messageFin)
        : octets_(std::move(octets)), messageFin_(std::move(messageFin))
    {
    }

    // The next line; throws ErreurConversion with `messageFin` when the text is exhausted.
    QString suivante();

    // Number (from 1) of the line last asked for, also when it was missing.
    int numero() const { return numero_; }

private:
    QByteArray octets_;
    QString messageFin_;
    qsizetype position_ = 0;
    int numero_ = 0;
};

} // namespace talvex
