#pragma once

#include <QFont>
#include <QString>

namespace talvex
{

// The window's font: Tahoma 11 pixels high (8 points at 96 dots per inch, the size the
// control positions were laid out for), the closest sans-serif where it is missing.
// Debian's fonts-wine ships a Tahoma that fontconfig does not list; it is loaded here.
QFont PolicePrincipale();

// Why no text could be drawn with `police`, or an empty text when it draws. A machine
// without any font draws nothing and Qt stays silent about it.
QString ProblemePolice(const QFont &police);

} // namespace talvex
