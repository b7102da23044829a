#pragma once

#include <QString>
#include <utility>

namespace talvex
{

// The lines of a whole text held in memory, one after the other. A line ends at LF;
// a CR just before it is dropped, so CR LF and LF files read alike.
class LignesTexte
{
public:
    // `messageFin` is the error given when a line is asked for past the end.
    LignesTexte(QString texte, QString messageFin)
        : texte_(std::move(texte)), messageFin_(std::move(messageFin))
    {
    }

    // The next line; throws ErreurConversion with `messageFin` when the text is exhausted.
    QString suivante();

    // Number (from 1) of the line last asked for, also when it was missing.
    int numero() const { return numero_; }

private:
    QString texte_;
    QString messageFin_;
    qsizetype position_ = 0;
    int numero_ = 0;
};

} // namespace talvex
