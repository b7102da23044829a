#pragma once

#include "format/FormatSettings.h"

#include <QString>
#include <QStringView>

namespace talvex
{

// Fixed notation with at most `precision` significant digits and exactly `chiffres`
// decimals; the exact decimal value of the double is rounded, ties away from zero.
// A value with more than `precision` digits before the separator is written in
// scientific form ("1,23E3").
QString FloatToStrF(double valeur, int precision, int chiffres, const FormatSettings &f);

// The program's one-decimal figures, on screen and on paper: 3 significant digits, or 4 where
// values reach the thousands (depths, totals).
inline QString F3(double valeur, const FormatSettings &f)
{
    return FloatToStrF(valeur, 3, 1, f);
}
inline QString F4(double valeur, const FormatSettings &f)
{
    return FloatToStrF(valeur, 4, 1, f);
}

// A parameter or a size as fields, pages and other programs' files write it: rounded as
// FloatToStrF to three decimals, trailing zeros dropped ("115", "2,875").
QString AuPlusTroisDecimales(double valeur, const FormatSettings &f);

QString IntToStr(long long valeur);

// Throws ErreurConversion with "'%s' n'est pas une valeur entière correcte".
int StrToInt(const QString &texte);

// Every "," and "." replaced by the settings' decimal separator, so that files and
// typed values are read whichever separator they were written with.
QString ConversionSeparateurDecimal(QString texte, const FormatSettings &f);

// Decimal number with the settings' separator, optional sign and exponent.
// Throws ErreurConversion with "'%s' n'est pas une valeur en virgule flottante correcte".
double StrToFloat(const QString &texte, const FormatSettings &f);
double StrToFloat(QStringView texte, const FormatSettings &f);

// Same grammar; false instead of an exception.
bool TryStrToFloat(const QString &texte, const FormatSettings &f, double &valeur);
bool TryStrToFloat(QStringView texte, const FormatSettings &f, double &valeur);

} // namespace talvex
