#pragma once

#include "model/Releve.h"

#include <cmath>

namespace talvex
{

// A point or a direction in the survey's frame, for the exact distance computations.
struct Vecteur3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vecteur3 &) const = default;
};

inline Vecteur3 VersVecteur(const TPoint &p)
{
    return {p.X, p.Y, p.Z};
}

inline Vecteur3 operator+(Vecteur3 a, Vecteur3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vecteur3 operator-(Vecteur3 a, Vecteur3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vecteur3 operator*(double k, Vecteur3 a)
{
    return {k * a.x, k * a.y, k * a.z};
}

inline double Scalaire(Vecteur3 a, Vecteur3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double Norme2(Vecteur3 a)
{
    return Scalaire(a, a);
}
inline Vecteur3 Vectoriel(Vecteur3 a, Vecteur3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Squared distance from the survey origin in the horizontal plane.
inline double DistanceOrigine2(Vecteur3 a)
{
    return a.x * a.x + a.y * a.y;
}

// Horizontal distance from the survey origin, the abscissa of every profile drawing.
inline double DistanceOrigine(const TPoint &p)
{
    return std::sqrt(DistanceOrigine2(VersVecteur(p)));
}

} // namespace talvex
