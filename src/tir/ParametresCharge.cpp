#include "tir/ParametresCharge.h"

#include "files/ChampsReleve.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

#include <cmath>

namespace talvex
{

double VingtCinqDiametres(double diametreMm)
{
    return 25 * diametreMm / 1000;
}

ParametresCharge ParametresParDefaut(double diametreMm, double densite)
{
    ParametresCharge p;
    p.diametre = diametreMm;
    p.densite = densite;
    p.bourrage = VingtCinqDiametres(diametreMm);
    p.seuil = VingtCinqDiametres(diametreMm);
    return p;
}

double LectureParametreCharge(const QString &nom, const QString &texte, const FormatSettings &f,
                              bool zeroAdmis)
{
    double valeur = 0;
    if (!TryStrToFloat(ConversionSeparateurDecimal(texte.trimmed(), f), f, valeur) ||
        !std::isfinite(valeur))
        throw ErreurConversion(
            QStringLiteral("%1 : '%2' n'est pas une valeur en virgule flottante correcte")
                .arg(nom, texte));
    if (valeur < 0 || (valeur == 0 && !zeroAdmis))
        throw ErreurConversion(QStringLiteral("%1 : '%2' doit être %3")
                                   .arg(nom, texte)
                                   .arg(zeroAdmis ? QStringLiteral("positif ou nul")
                                                  : QStringLiteral("strictement positif")));
    return valeur;
}

QString TexteParametre(double valeur, const FormatSettings &f)
{
    QString texte = FloatToStrF(valeur, 15, 3, f);
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(f.separateurDecimal))
        texte.chop(1);
    return texte;
}

} // namespace talvex
