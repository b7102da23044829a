#pragma once

#include "geometry/Vecteur3.h"

#include <QPoint>

namespace talvex
{

// Metres to pixels for the burden map: across, the horizontal angle of a point as the survey
// measures it, unwrapped around a reference angle so that a front across 0 degrees stays in
// one piece; up, the elevation. The top view draws +X upwards, so a front lying that way
// from the instrument reads there with its angles growing to the right, and one lying the
// other way with them growing to the left: the map runs its angles the same way. Each axis
// is scaled on its own to fill the surface within the same margin on every side.
class RepereCarte
{
public:
    static constexpr int Marge = 40;

    RepereCarte(double angleReference, int largeur, int hauteur);

    // Degrees, within 180 of the reference.
    double angle(Vecteur3 p) const;

    // Widens the extents with a point; then `fixe` sets the scales.
    void ajoute(Vecteur3 p);
    void fixe();

    QPoint pixel(Vecteur3 p) const;

    // Pixels per degree across and per metre of elevation (0 on a flat extent), and the mean
    // horizontal distance of the points from the instrument, at which a degree across is
    // that many metres along the face: for a scale on paper.
    double pixelsParDegre() const { return echelleAngle_; }
    double pixelsParMetre() const { return echelleZ_; }
    double distanceMoyenne() const { return points_ ? sommeDistances_ / points_ : 0; }

private:
    double reference_;
    int largeur_;
    int hauteur_;
    double angleMin_;
    double angleMax_;
    double zMin_;
    double zMax_;
    double echelleAngle_ = 1;
    double echelleZ_ = 1;
    bool versDroite_ = true;
    double sommeDistances_ = 0;
    int points_ = 0;
};

} // namespace talvex
