#include "rapports/NombreMachine.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

#include <cmath>

namespace talvex
{

namespace
{

// Past this, a figure is no survey's: written, it would be a string of digits no program
// reads back as meant, or "inf".
constexpr double PlusGrandNombreEcrit = 1e12;

void VerifieEcrivable(double valeur)
{
    if (!(std::abs(valeur) <= PlusGrandNombreEcrit))
        throw ErreurConversion(
            QStringLiteral("%1 ne peut pas s'écrire dans un fichier pour un autre programme")
                .arg(QString::number(valeur)));
}

} // namespace

QString NombreMachine(double valeur, int decimales)
{
    VerifieEcrivable(valeur);
    const double echelle = std::pow(10.0, decimales);
    double arrondi = std::round(valeur * echelle) / echelle;
    if (arrondi == 0)
        arrondi = 0; // drops the sign of a negative zero
    return QString::number(arrondi, 'f', decimales);
}

QString NombreMachineCourt(double valeur)
{
    VerifieEcrivable(valeur);
    return AuPlusTroisDecimales(valeur, FormatSettings::anglais());
}

} // namespace talvex
