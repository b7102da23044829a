#pragma once

#include "format/FormatSettings.h"

#include <QDate>
#include <QString>

namespace talvex
{

// Dates are held as days counted from 30 December 1899 (day 0); the fraction is the time.
double JourDepuisDate(QDate date);
QDate DateDepuisJour(double jour);
double DateDuJour();

// The settings' short date format, the year always on four digits.
QString DateToStr(double jour, const FormatSettings &f);

// Day, month and year in the order of the short format, split by its separator; a
// missing year is this year, a two-digit year falls within fifty years of today.
// Throws ErreurConversion with "'%s' n'est pas une date correcte".
double StrToDate(const QString &texte, const FormatSettings &f,
                 QDate aujourdhui = QDate::currentDate());
bool TryStrToDate(const QString &texte, const FormatSettings &f, double &jour,
                  QDate aujourdhui = QDate::currentDate());

} // namespace talvex
