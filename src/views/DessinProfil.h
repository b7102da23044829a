#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "model/BandeBanquette.h"
#include "model/Releve.h"

#include <optional>

namespace talvex
{

// Metres of a hole's vertical plane (horizontal distance, elevation) to device pixels.
class RepereVue
{
public:
    virtual ~RepereVue() = default;
    virtual int x(double d) const = 0;
    virtual int y(double z) const = 0;
    // The x of a distance, or nothing when it is not finite or leaves the int range.
    virtual std::optional<int> xExact(double d) const = 0;
};

// What the screen view and the printed drawings of a profile do not share: pen widths,
// label offsets and the few choices of layout. Pixels on the target device.
struct StyleDessinProfil {
    int largeurFace = 1;
    int largeurRepere = 2;
    int largeurBanquettePrevue = 2;
    int largeurNiveaux = 1;
    int largeurTrou = 2;
    int xRepereDebut = 10;
    int xRepereFin = 40;
    int decalageProfondeur = 10;     // right of the hole point
    int decalageBanquetteX = 20;     // left of the face point
    int decalageBanquetteY = 10;     // above the face point
    int decalageLongueur = 5;        // right of the hole bottom
    bool faceParPremierPoint = true; // face line through the first face point at its own distance
    bool profondeurSignee = true;    // a hole point not below the head gets a negative depth
    bool trouEnDernier = false;      // the hole line over the burden lines
    bool coteFond = false;           // "L / zB REF" at the hole bottom instead of L alone
};

// The face, the reference mark, the planned burden line, the hole with its length and, at
// every hole point, the depth and the burden coloured against `banquettePrevue`. On a surface
// that measures its texts, the last depth goes under the length where the two would overlap.
void DessineProfil(Canvas &canvas, const RepereVue &r, const TProfil &profil,
                   double banquettePrevue, const StyleDessinProfil &style, const FormatSettings &f);

// The hole line in `couleur` and its length label, in red. A hole without drilled length
// is drawn with its default one, its label marked as such.
void DessineTrou(Canvas &canvas, const RepereVue &r, const TProfil &profil, Couleur couleur,
                 const StyleDessinProfil &style, const FormatSettings &f);

// Green within half a metre of the planned burden, bounds included; red below, blue above.
Couleur CouleurBanquette(double banquette, double banquettePrevue);

// The colour of a band: red, green, blue, and purple for a burden that is no finite number.
Couleur CouleurDeBande(BandeBanquette bande);

} // namespace talvex
