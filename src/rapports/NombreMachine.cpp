#include "rapports/NombreMachine.h"

#include "format/ErreurConversion.h"

#include <cmath>

namespace talvex
{

namespace
{

// Past this, a figure is no survey's: written, it would be a string of digits no program
// reads back as meant, or "inf".
constexpr double PlusGrandNombreEcrit = 1e12;

} // namespace

QString NombreMachine(double valeur, int decimales)
{
    if (!(std::abs(valeur) <= PlusGrandNombreEcrit))
        throw ErreurConversion(
            QStringLiteral("%1 ne peut pas s'écrire dans un fichier pour un autre programme")
                .arg(QString::number(valeur)));
    const double echelle = std::pow(10.0, decimales);
    double arrondi = std::round(valeur * echelle) / echelle;
    if (arrondi == 0)
        arrondi = 0; // drops the sign of a negative zero
    return QString::number(arrondi, 'f', decimales);
}

QString NombreMachineCourt(double valeur)
{
    QString texte = NombreMachine(valeur, 3);
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(QLatin1Char('.')))
        texte.chop(1);
    return texte;
}

} // namespace talvex
