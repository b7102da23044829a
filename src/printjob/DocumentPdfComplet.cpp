/*
 * Judges a PDF from its first bytes, its last kilobyte and the four bytes at the offset found
 * there, so the whole document is never read. The device must be open and seekable, and its read
 * position is moved.
 */
#include "printjob/DocumentPdfComplet.h"

#include <algorithm>

namespace talvex
{

namespace
{

// The trailer's last lines: "startxref", the offset, "%%EOF", fit well within this.
constexpr qint64 tailleFin = 1024;

} // namespace

bool DocumentPdfComplet(QIODevice &document)
{
    if (!document.seek(0) || document.read(5) != "%PDF-")
        return false;
    const qint64 debutFin = std::max<qint64>(0, document.size() - tailleFin);
    if (!document.seek(debutFin))
        return false;
    const QByteArray fin = document.read(tailleFin).trimmed();
    const qsizetype startxref = fin.lastIndexOf("startxref");
    if (!fin.endsWith("%%EOF") || startxref < 0)
        return false;
    // sizeof counts the literal's closing null, hence the - 1; the 5 below is the length of
    // "%%EOF".
    const qsizetype debutNombre = startxref + qsizetype(sizeof "startxref") - 1;
    bool nombre = false;
    const qint64 position =
        fin.mid(debutNombre, fin.size() - 5 - debutNombre).trimmed().toLongLong(&nombre);
    return nombre && position > 0 && position < debutFin + startxref && document.seek(position) &&
           document.read(4) == "xref";
}

} // namespace talvex
