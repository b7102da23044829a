#pragma once

#include "model/ReleveBrut.h"

#include <QByteArray>

namespace talvex
{

// The instrument's survey text, one run of bytes as received: an optional header
// "M<angle in tenths of a degree><end letter><setback in cm><end letter>", then profiles
// "F<front>P<profile>R" each followed by measures "<cm>H<1/100 deg>V<1/100 deg>", ended by ":".
// Positions are 1-based, as the instrument counts them in its manual.

// Resets `brut` and parses the whole text into it. Throws ErreurConversion naming the
// character position and what was expected when the text cannot be walked, and when it
// holds more than 100 profiles or more than 100 measures in one profile (never cut silently).
void MiseEnFormeDonneesBrutes(const QByteArray &donnees, TReleveBrut &brut);

// From `positionliste`, the front number up to "P" and the profile number up to "R" of
// profile `numeroprofil`; leaves `positionliste` after the "R".
void LectureDonneesFront(const QByteArray &donnees, int &positionliste, int numeroprofil,
                         TReleveBrut &brut);

// From `positionliste`, one measure of profile `numeroprofil` into measure `numeromesure`,
// then its end: on "R" the next measure follows (`numeromesure` + 1); on "F", ":" or an
// unused record ("M", "N", "O", "U", "G", skipped up to the next "F" or ":") the profile
// ends and `testfinprofil` is set.
void LectureDonneesProfil(const QByteArray &donnees, int &positionliste, int &numeromesure,
                          int numeroprofil, bool &testfinprofil, TReleveBrut &brut);

} // namespace talvex
