/*
 * Formats numbers for files that other programs read.
 */
#include "rapports/NombreMachine.h"

#include <cmath>

namespace talvex
{

QString NombreMachine(double valeur, int decimales)
{
    const double echelle = std::pow(10.0, decimales);
    // Rounding comes before the zero test so that small negatives are caught: -0.0004 with three
    // decimals becomes -0 here.
    double arrondi = std::round(valeur * echelle) / echelle;
    if (arrondi == 0)
        arrondi = 0; // drops the sign of a negative zero
    return QString::number(arrondi, 'f', decimales);
}

QString NombreMachineCourt(double valeur)
{
    QString texte = NombreMachine(valeur, 3);
    // The point stops this loop, so "100.000" becomes "100." and then "100", not "1".
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(QLatin1Char('.')))
        texte.chop(1);
    return texte;
}

} // namespace talvex
