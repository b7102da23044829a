#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "geometry/Boite.h"
#include "geometry/DistancesCarte.h"
#include "geometry/Forages.h"
#include "geometry/Georeference.h"
#include "geometry/Vecteur3.h"
#include "model/Releve.h"
#include "scene3d/CouleurRetard.h"

#include <QString>

#include <optional>
#include <vector>

namespace talvex
{

// A piece of the face with its band colour and the distance it was coloured by.
struct Triangle3D {
    Vecteur3 a;
    Vecteur3 b;
    Vecteur3 c;
    Couleur couleur = clSilver;
    double distance = 0;
};

// What a line of the scene shows; the holes' kinds carry their profile for picking.
enum class GenreLigne { Trou, Charge, Forage, Rangee, Face, Station, Nord, Echelle, Ordre };

struct Ligne3D {
    GenreLigne genre = GenreLigne::Trou;
    std::vector<Vecteur3> points;
    Couleur couleur = clBlack;
    int largeur = 1;     // pixels
    int indexProfil = 0; // the hole's profile, 0 for lines of no hole
};

// A text anchored at a point of space, drawn flat on the screen.
struct Etiquette3D {
    Vecteur3 position;
    QString texte;
    Couleur couleur = clBlack;
};

// A front in space, in the survey's frame (origin at the station, Z up).
struct Scene3D {
    std::vector<Triangle3D> triangles;
    std::vector<Ligne3D> lignes;
    std::vector<Etiquette3D> etiquettes;
    LimitesBande bande; // the bands the face is coloured by, for the legend
    // Coloured by the firing times, their range for the legend (the face then stays silver).
    std::optional<PlageRetards> retards;
    Boite etendue;    // the face and the holes, without the station
    Vecteur3 station; // the instrument
    Georeference georeference;

    // Neither face nor hole: a front no profile belongs to.
    bool vide() const { return etendue.bas.x > etendue.haut.x; }
    // The whole scene's box, station included.
    Boite boite() const;
};

// Colours of the scene's lines: the profile view's red hole, the map's black charges, the
// top view's magenta tracks and orange holes of the rows behind the front.
constexpr Couleur CouleurTrou3D = clRed;
constexpr Couleur CouleurCharge3D = clBlack;
constexpr Couleur CouleurForage3D = clMagenta;
constexpr Couleur CouleurRangee3D = clOrange;
// The top view's purple line through the heads in firing order.
constexpr Couleur CouleurOrdre3D = clPurple;

// The hole numbers stand this high above the heads (m).
constexpr double HauteurNumero3D = 0.8;

// What the scene is coloured by: the face by its burden bands (the charges black), or the
// charges by their firing times.
enum class Couleurs3D { Banquettes, Retards };

// The scene of front `numfront`: its face coloured as the burden map, every hole as designed
// (red, head to effective drilled length) and its track (magenta), its charged part in black
// (from the stemming down, along the track when there is one) in place of the piece of line it
// covers, the hole numbers above the heads, the station, and with a georeference a north
// arrow and a scale bar above the front. By Couleurs3D::Retards, the face silver and every
// hole of the blast with its decks in their firing times' colours (AjouteTrousSequence);
// a blast without a sequence then throws ErreurConversion saying why.
Scene3D SceneDuFront(const ContexteTir &contexte, int numfront, const ParametresCarte &p,
                     const Georeference &georeference, const FormatSettings &f,
                     Couleurs3D couleurs = Couleurs3D::Banquettes);

// The same for several fronts in one scene (FrontsDuReleve: the whole survey), each front's
// face coloured against its own holes' charges, as its map is, each front fired on its own.
Scene3D SceneDesFronts(const ContexteTir &contexte, const std::vector<int> &fronts,
                       const ParametresCarte &p, const Georeference &georeference,
                       const FormatSettings &f, Couleurs3D couleurs = Couleurs3D::Banquettes);

} // namespace talvex
