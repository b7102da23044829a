#pragma once

#include <QString>

namespace talvex
{

// The French reason for a system error code (errno), for messages that would otherwise
// quote the system's English text; a code we do not expect gets its number.
QString RaisonSysteme(int code);

// Qt words many failures with the system's text for the code it met; this gives the
// French reason for such a text, or an empty text when it is not one of them.
QString RaisonSystemeDuTexte(const QString &texteSysteme);

} // namespace talvex
