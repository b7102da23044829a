#pragma once

#include "format/FormatSettings.h"
#include "tir/SequenceTir.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace talvex
{

// A hole as the sequence's table names it: its number in the front row, "F1-R2-T3" behind.
QString NomTrouSequence(const TrouTir &t);

// One row per deck: front, row, place, hole, deck (1 the bottom one), top and bottom depths,
// charge and firing time, as the window, the page and the companion show them.
QStringList TitresSequence();
std::vector<QStringList> LignesSequence(const SequenceTir &s, const FormatSettings &f);

// "Charge par retard : 236,8 kg de 25 à 33 ms (fenêtre de 8 ms) : trous 2 (charge 1), 3
// (charge 1)"; "Charge par retard : aucun trou" without a deck.
QString TexteChargeParRetard(const SequenceTir &s, const FormatSettings &f);

// The front whose charge per delay is the largest (fronts are fired apart); null without one.
const SequenceTir *SequenceDeterminante(const std::vector<SequenceTir> &sequences);

} // namespace talvex
