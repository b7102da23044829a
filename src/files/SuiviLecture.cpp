/*
 * Passes a source device's blocks through unchanged while counting their bytes, to report progress
 * and honour a stop request.
 */
#include "files/SuiviLecture.h"

namespace talvex
{

FichierSuivi::FichierSuivi(QIODevice &source, SuiviLecture &suivi) : source_(source), suivi_(suivi)
{
    // Unbuffered: the readers read blocks of their own.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 FichierSuivi::readData(char *data, qint64 maxSize)
{
    if (suivi_.annule)
        return -1;
    const qint64 n = source_.read(data, maxSize);
    if (n > 0) {
        lus_ += n;
        // A source reporting size 0 gives no share to compute, so no progress is told.
        if (source_.size() > 0)
            suivi_.avance(static_cast<double>(lus_) / static_cast<double>(source_.size()));
    }
    return n;
}

} // namespace talvex
