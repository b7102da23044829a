#pragma once

#include <QIODevice>

namespace talvex
{

// Whether `document` holds a whole PDF file: its header at the start, the end marker at the
// end, and the cross-reference table where the last "startxref" says. A file cut short by a
// full disk fails the end; one with a block lost on the way fails the table's place.
bool DocumentPdfComplet(QIODevice &document);

} // namespace talvex
