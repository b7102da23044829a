#pragma once

#include "model/Tableau1.h"

#include <QString>

namespace talvex
{

constexpr int CapaciteListe = 100;

// A point of the survey: origin at the instrument, X towards horizontal angle 0,
// Y towards 270 degrees, Z up, metres.
struct TPoint {
    double X = 0;
    double Y = 0;
    double Z = 0;

    // The end mark of every point list: X and Y both exactly 0, whatever Z.
    bool estVide() const { return X == 0 && Y == 0; }
};

// One blast hole with the face in front of it.
class TProfil
{
public:
    int NumeroTrou = 0;
    int NumeroFront = 0;
    int Inclinaison = 0; // degrees from the vertical
    double Recul = 0;
    double LongueurForee = 0;
    double Espacement = 0;
    double AngleHorizontal = 0;
    double CoteReference = 0;
    double Hauteurmire = 0;
    TPoint TeteTrou;
    Tableau1<TPoint, CapaciteListe> PointsTrou;
    Tableau1<TPoint, CapaciteListe> PointsFront;

    // Resets numbers and points in place; the hole head is kept, every loader sets it.
    void initialise();
};

// One survey: header and up to 100 hole profiles; the first profile with a zero
// front (or hole) number ends the list.
class TReleve
{
public:
    QString NomReleve;
    QString Chantier;
    QString Emplacement;
    QString Orientation;
    QString Palier;
    double Date = 0; // days from 30 December 1899
    Tableau1<TProfil, CapaciteListe> ProfilTrous;

    // Resets the header strings and every profile; the date is kept.
    void initialise();
};

} // namespace talvex
