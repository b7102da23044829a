#pragma once

#include "geometry/ContexteTir.h"
#include "geometry/Forages.h"
#include "geometry/Georeference.h"
#include "geometry/Vecteur3.h"
#include "model/BandeBanquette.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"

#include <QString>

#include <optional>
#include <vector>

namespace talvex
{

// One hole of the drill plan, as it stands, in site coordinates.
struct TrouForation {
    int numeroFront = 0;
    int numeroTrou = 0;
    int rangee = 1;   // 1 the front row
    int position = 0; // place in its row, behind the front
    // The designed axis from the head down to the effective drilled length.
    Vecteur3 tete;
    Vecteur3 pied;
    double azimut = 0;      // grid azimuth of the way down, degrees
    double inclinaison = 0; // from the vertical, degrees
    double longueur = 0;    // m
    // The charged part, along the track when there is one; empty when it has no length.
    std::vector<Vecteur3> charge;
    // The track as drilled; empty without one.
    std::vector<Vecteur3> forage;

    // "F1-T3"; "F1-R2-T3" behind the front.
    QString nom() const;
};

// A triangle of a front's face, in site coordinates, with the burden map's distance from its
// centre to the nearest charged part of its front (infinite when the front has none).
struct FaceForation {
    Vecteur3 a;
    Vecteur3 b;
    Vecteur3 c;
    double distance = 0;
};

// What the drill-plan exports write: the holes of one front or of every front, and their faces.
struct PlanForation {
    QString nomReleve; // the survey file's name without folder or suffix; empty for a transfer
    QString chantier;
    QString palier;
    std::optional<int> front; // none: every front
    Georeference georeference;
    std::optional<double> diametre; // mm
    LimitesBande bande;             // the burden map's bands
    std::vector<TrouForation> trous;
    std::vector<FaceForation> faces;
};

// The plan of front `front`, or of every front, each front's rows behind it after its holes.
// Throws ErreurConversion when the survey holds no hole, no profile carries the front, or rows
// are asked for without a burden between them.
PlanForation PlanDeForation(const ContexteTir &contexte, std::optional<int> front);

// The refusal of an export from a survey that holds no hole.
QString MessageReleveSansTrou();

// Said in each file and to the user when no georeference was given.
QString AvisSansGeoreference();

// The georeference in force, in words, for the files' comments.
QString TexteGeoreference(const Georeference &g);

} // namespace talvex
