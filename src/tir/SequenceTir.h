#pragma once

#include "geometry/ContexteTir.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "model/RetardImpose.h"
#include "tir/ChargeParRetard.h"
#include "tir/ChargesEtagees.h"
#include "tir/ParametresCharge.h"
#include "tir/TrouTir.h"

#include <vector>

namespace talvex
{

struct ChargeSequencee {
    ChargeEtagee etage;
    double retard = 0; // firing time, ms
};

struct TrouSequence {
    TrouTir trou;
    std::vector<ChargeSequencee> charges; // bottom deck first
    bool retardImpose = false;            // its time comes from the per-hole file
};

// Where a window's detonation lies: a hole of the sequence and one of its decks.
struct ChargeDansFenetre {
    int trou = 0;
    int charge = 0;
};

struct SequenceTir {
    std::vector<TrouSequence> trous;
    double fenetre = 0; // ms
    ChargeParRetard chargeParRetard;
    std::vector<ChargeDansFenetre> fenetreMaximale; // the decks of the largest window, by time
};

// The firing time of deck `charge` (0 the bottom one) of a hole at `amorce` holes from the
// initiation end in row `rangee` (1 the front row):
// retard_fond + amorce x retard_trous + (rangee - 1) x retard_rangees + charge x retard_charges.
double InstantCharge(const ParametresTir &p, double amorce, int rangee, int charge);

// The firing time of a hole's bottom deck: its per-hole time when `imposes` names it, else the
// rule's (InstantCharge of deck 0). Each deck above it goes off retard_charges later.
double InstantTrou(const TrouTir &t, const ParametresTir &p,
                   const std::vector<RetardImpose> &imposes);

// Every hole's decks, their times (the per-hole times of `imposes` in place of the rule for the
// holes they name, the decks above following at retard_charges) and the charge per delay.
SequenceTir CalculSequence(const std::vector<TrouTir> &trous, const ParametresCharge &charge,
                           const ParametresTir &p, const std::vector<RetardImpose> &imposes = {});

// The sequence of every front of the survey, or of `numeroFront` alone when it is not 0; each
// front is fired on its own. A per-hole time naming a hole the blast does not hold (of a front
// worked out, or of no front of the survey) throws ErreurConversion naming its line.
// The context gives the survey, the parameters and the per-hole times.
std::vector<SequenceTir> SequencesDuReleve(const ContexteTir &contexte,
                                           const ParametresCharge &charge, int numeroFront = 0);

} // namespace talvex
