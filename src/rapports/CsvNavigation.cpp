/*
 * Lists the holes of a drilling plan as CSV text for a machine. Ligne turns each hole into text
 * fields with a fixed number of decimals, and TexteCsv then joins them with the separator.
 */
#include "rapports/CsvNavigation.h"

#include "rapports/ConventionsCsv.h"
#include "rapports/NombreMachine.h"

#include <cmath>

namespace talvex
{

namespace
{

constexpr int DecimalesLongueur = 3;
constexpr int DecimalesAngle = 2;

// Rounded first, so that 359.996 reads 0.00 rather than 360.00.
QString Azimut(double degres)
{
    const double echelle = std::pow(10.0, DecimalesAngle);
    const double arrondi = std::round(degres * echelle) / echelle;
    // The rounded value is the one compared: 359.994 becomes 359.99 and is kept, while 359.996
    // becomes 360 and is written as 0.
    return NombreMachine(arrondi >= 360 ? 0 : arrondi, DecimalesAngle);
}

QStringList Ligne(const TrouForation &t, const std::optional<double> &diametre)
{
    auto m = [](double v) { return NombreMachine(v, DecimalesLongueur); };
    // The order must follow the heading in TexteCsvNavigation. An unknown diameter still yields a
    // field, an empty one, so that each line keeps its eleven columns.
    return {t.nom(),
            m(t.tete.x),
            m(t.tete.y),
            m(t.tete.z),
            Azimut(t.azimut),
            NombreMachine(t.inclinaison, DecimalesAngle),
            m(t.longueur),
            m(t.pied.x),
            m(t.pied.y),
            m(t.pied.z),
            diametre ? NombreMachineCourt(*diametre) : QString()};
}

} // namespace

QByteArray TexteCsvNavigation(const PlanForation &plan)
{
    // The heading is an ordinary line, so it gets the same separator and line ending as the holes.
    std::vector<QStringList> lignes{
        QStringList{QStringLiteral("Nom"), QStringLiteral("X"), QStringLiteral("Y"),
                    QStringLiteral("Z"), QStringLiteral("Azimut"), QStringLiteral("Inclinaison"),
                    QStringLiteral("Longueur"), QStringLiteral("XPied"), QStringLiteral("YPied"),
                    QStringLiteral("ZPied"), QStringLiteral("Diametre")}};
    for (const TrouForation &t : plan.trous)
        lignes.push_back(Ligne(t, plan.diametre));
    return TexteCsv(lignes, CsvMachine);
}

} // namespace talvex
