#pragma once

#include "ArgumentsCli.h"
#include "format/FormatSettings.h"
#include "model/ParametresTir.h"
#include "tir/ParametresCharge.h"

#include <QString>
#include <QStringList>

namespace talvex
{

// Where a parameter in force comes from.
enum class OrigineParametre { NonDefini, Fichier, Option };

// The blast parameters a command works with: those of the parameters file beside the survey
// (FILE.tir, unless --sans-parametres is given or the survey comes from the standard input),
// each overridden by its option. A faulty file or option throws ErreurConversion.
struct ParametresCommande {
    ParametresTir parametres; // in force
    ParametresTir duFichier;
    ParametresTir desOptions;
    QString fichier; // the parameters file read, or empty

    OrigineParametre origine(std::optional<double> ParametresTir::*valeur) const;
};

ParametresCommande ParametresTirCli(const ArgumentsCli &arguments, const FormatSettings &f);

// The charging plan's inputs; the diameter and the density must come from the file or their
// option.
ParametresCharge ParametresChargeCli(const ParametresTir &p);

// Every parameter's option, for the commands that take them.
QStringList OptionsParametres();

// The flags of the commands that read a parameters file.
QStringList DrapeauxParametres();

} // namespace talvex
