#pragma once

#include "geometry/Boite.h"
#include "geometry/Vecteur3.h"

#include <QPointF>

#include <array>
#include <optional>

namespace talvex
{

struct Scene3D;

// A 4 x 4 matrix, column after column, as OpenGL reads it.
using Matrice4 = std::array<float, 16>;

// A point of space on the screen: pixels from the top-left corner, and its depth in front
// of the eye (m).
struct PointEcran {
    QPointF pixel;
    double profondeur = 0;
};

// A ray from the eye through a pixel.
struct Rayon3D {
    Vecteur3 origine;
    Vecteur3 direction; // unit
};

// A perspective camera turning about a target. The eye stands `distance` from the target,
// towards the horizontal angle `azimut` (the survey's angles: X at 0, Y at 270, clockwise
// seen from above, as the tracks' azimuths read) and `site` degrees above the horizontal.
class Camera3D
{
public:
    static constexpr double Champ = 40; // vertical field of view, degrees

    Vecteur3 cible;
    double distance = 10;
    double azimut = 0;
    double site = 20;

    // From the station, the front filling the view: how a view starts and comes back to.
    static Camera3D DepuisStation(const Scene3D &scene);
    static Camera3D Dessus(const Scene3D &scene);
    // Edge-on along the face, from one end of the front.
    static Camera3D LeLongDuFront(const Scene3D &scene);

    // Turns by degrees: the site stays within the two verticals.
    void orbite(double degresAzimut, double degresSite);
    // Closer by `facteur` above 1, farther below.
    void zoom(double facteur);
    // Moves the target so that the picture follows the mouse by so many pixels on a view
    // `hauteur` pixels high.
    void deplace(double dx, double dy, int hauteur);

    Vecteur3 oeil() const;
    Vecteur3 avant() const;  // unit, towards the target
    Vecteur3 droite() const; // unit, horizontal
    Vecteur3 haut() const;   // unit

    // None behind the eye or too close to it.
    std::optional<PointEcran> projette(Vecteur3 p, int largeur, int hauteur) const;
    Rayon3D rayon(QPointF pixel, int largeur, int hauteur) const;

    Matrice4 vue() const;
    // Near and far planes around `boite`, for a depth buffer.
    Matrice4 projection(double aspect, const Boite &boite) const;

private:
    double focale(int hauteur) const;
};

} // namespace talvex
