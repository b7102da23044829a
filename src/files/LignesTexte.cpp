/*
 * Cuts a byte text into lines from a moving position and decodes each one as it is handed out.
 */
#include "files/LignesTexte.h"

#include "format/ErreurConversion.h"
#include "format/Windows1252.h"

namespace talvex
{

QString LignesTexte::suivante()
{
    ++numero_;
    // A text ending in LF has no further empty line after it.
    if (position_ >= octets_.size())
        throw ErreurConversion(messageFin_);
    qsizetype fin = octets_.indexOf('\n', position_);
    const qsizetype suite = fin < 0 ? octets_.size() : fin + 1;
    if (fin < 0)
        fin = octets_.size();
    if (fin > position_ && octets_.at(fin - 1) == '\r')
        --fin;
    QString ligne = DepuisWindows1252(QByteArrayView(octets_).sliced(position_, fin - position_));
    position_ = suite;
    return ligne;
}

} // namespace talvex
