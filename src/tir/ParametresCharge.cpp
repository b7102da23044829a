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

bool RequisPourCharge(std::optional<double> ParametresTir::*valeur)
{
    return std::find(ParametresRequis.begin(), ParametresRequis.end(), valeur) !=
           ParametresRequis.end();
}

ParametresCharge ParametresChargeDe(const ParametresTir &p)
{
    for (auto requis : ParametresRequis)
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
    c.chargesParTrou = p.chargesParTrouEffectif();
    c.bourrageIntermediaire = p.bourrageIntermediaireEffectif();
    c.maille = MailleRangeesDe(p);
    return c;
}

} // namespace talvex
