/*
 * Derives charging inputs from the blast's parameters; the shortcut taking a diameter and a
 * density goes through the same conversion, so both share one set of defaults.
 */
#include "tir/ParametresCharge.h"

#include "format/ErreurConversion.h"

namespace talvex
{

ParametresCharge ParametresParDefaut(double diametreMm, double densite)
{
    ParametresTir p;
    p.diametre = diametreMm;
    p.densite = densite;
    return ParametresChargeDe(p);
}

ParametresCharge ParametresChargeDe(const ParametresTir &p)
{
    // Comes before the dereferences below; with both missing, the diameter is the one named.
    for (auto requis : {&ParametresTir::diametre, &ParametresTir::densite})
        if (!(p.*requis))
            throw ErreurConversion(QStringLiteral("%1 : une valeur est nécessaire")
                                       .arg(DescriptionDe(requis).libelleAvecUnite()));
    ParametresCharge c;
    c.diametre = *p.diametre;
    c.densite = *p.densite;
    c.bourrage = p.bourrageEffectif();
    c.seuil = p.seuilEffectif();
    c.densiteRoche = p.densiteRocheEffective();
    c.k = p.kEffectif();
    c.securite = p.securiteEffective();
    return c;
}

} // namespace talvex
