#pragma once

#include "format/FormatSettings.h"
#include "tir/ParametresCharge.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace talvex
{

// One input of the charging plan as the window shows it.
struct ChampCharge {
    const char *nom; // the field's object name and its key in the settings
    QString libelle; // the label beside it
    double ParametresCharge::*valeur;
    bool requis; // the others may be left empty for their default
    bool zeroAdmis;
};

// In the window's order: diameter and density first, whose values the defaults need.
const std::vector<ChampCharge> &ChampsCharge();

// The fields' texts, one per ChampsCharge() entry, as the plan's inputs: either decimal
// separator; an empty optional field takes its default (25 hole diameters for the stemming
// and the threshold). Throws ErreurConversion naming the field.
ParametresCharge LectureChampsCharge(const QStringList &textes, const FormatSettings &f);

// The texts a first run shows: the inputs of a 115 mm hole of 1.2 g/cm³ explosive, with the
// stemming and the threshold left to their default.
QStringList TextesChargeInitiaux(const FormatSettings &f);

} // namespace talvex
