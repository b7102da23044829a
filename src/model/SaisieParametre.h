#pragma once

#include "format/FormatSettings.h"
#include "model/ParametresTir.h"

#include <QString>
#include <optional>

namespace talvex
{

// A value typed for a blast parameter, in a field or a companion option: "," and "." both
// stand for the decimal separator, an empty text leaves the parameter unset; a choice
// parameter takes one of its texts, in any case. Throws
// ErreurConversion naming the parameter as `nom` gives it ("Bourrage (m) : '-2' doit être
// strictement positif").
std::optional<double> LectureParametre(const DescriptionParametre &d, const QString &texte,
                                       const FormatSettings &f, const QString &nom);

// A parameter as its field and the pages write it: up to three decimals, no trailing zeros
// ("115", "2,875").
QString TexteParametre(double valeur, const FormatSettings &f);

// The value as the fields, the pages and the companion write it: a choice's text, else the
// number as TexteParametre writes it.
QString TexteValeurParametre(const DescriptionParametre &d, double valeur, const FormatSettings &f);

} // namespace talvex
