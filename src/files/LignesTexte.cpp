#include "files/LignesTexte.h"

#include "format/ErreurConversion.h"

namespace talvex
{

QString LignesTexte::suivante()
{
    ++numero_;
    if (position_ >= texte_.size())
        throw ErreurConversion(messageFin_);
    qsizetype fin = texte_.indexOf(QLatin1Char('\n'), position_);
    const qsizetype suite = fin < 0 ? texte_.size() : fin + 1;
    if (fin < 0)
        fin = texte_.size();
    if (fin > position_ && texte_[fin - 1] == QLatin1Char('\r'))
        --fin;
    QString ligne = texte_.mid(position_, fin - position_);
    position_ = suite;
    return ligne;
}

} // namespace talvex
