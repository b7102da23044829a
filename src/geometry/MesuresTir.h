#pragma once

#include "model/Releve.h"

namespace talvex
{

// Signed burden at level i: negative when the face point is not nearer the origin.
double BanquetteNiveau(const TProfil &profil, int i);

// Depth along the hole of a hole point: its drop below the head over cos(inclination).
double ProfondeurTrou(const TProfil &profil, const TPoint &pointTrou);

// Straight distance from the hole head to hole point k, never negative (the details' depth).
double DistanceTete(const TProfil &profil, int k);

// The measures below work with the effective drilled length (LongueurForeeEffective), so a
// hole without one gives the same figures wherever it is shown.

// Length-weighted mean burden from the crest down to the drilled length.
double CalculBanquette(const TProfil &profil);

// Height of the hole head above the face point of the last hole point (the toe).
double CalculHauteurFront(const TProfil &profil);

// A hole standing mostly in front of the face (a negative mean burden, under an overhang)
// breaks no rock: its section and volume are those of a hole without a face beyond it, 0.
double BanquetteDeRoche(double banquette);

// Mean burden x drilled length, 0 out of the rock.
double CalculSection(const TProfil &profil);

// Drilled length x cos(inclination) - face height.
double CalculSurforation(const TProfil &profil);

// The drilled length that gives the hole the subdrilling `surforation` at its inclination:
// (subdrilling + face height) / cos(inclination).
double LongueurPourSurforation(const TProfil &profil, double surforation);

// Volume broken by the hole; `surforation` is the subdrilling as its field shows it.
double CalculVolume(const TProfil &profil, double surforation);

// The same from the subdrilling and the mean burden (CalculBanquette) as numbers.
double CalculVolume(const TProfil &profil, double surforation, double banquette);

// The drilled length a profile without one is given: the depth of its last listed hole point.
double LongueurForeeParDefaut(const TProfil &profil);

// The survey holds no drilled length for this hole (0): its default stands in for it.
bool SansLongueurForee(const TProfil &profil);

// The drilled length the measures work with: the profile's own, or its default when it has
// none. Showing a profile never writes the default into the survey, so every view, page and
// check asks this.
double LongueurForeeEffective(const TProfil &profil);

// A copy of the profile carrying its effective drilled length; the survey itself is left as is.
TProfil AvecLongueurForeeEffective(const TProfil &profil);

} // namespace talvex
