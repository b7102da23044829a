#pragma once

#include "ArgumentsCli.h"
#include "files/ChargementReleve.h"
#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QString>
#include <memory>

namespace talvex
{

// A survey file format the companion reads and writes; `nom` is what --from and --to take.
struct FormatFichier {
    const char *nom;
    FormatReleve lecture;
    // Null for a format that is only read.
    void (*ecrire)(const TReleve &releve, const QString &nomFichier, const FormatSettings &f);
};

// The format called `nom` ("rel" when empty); an unknown name throws ErreurConversion.
const FormatFichier &FormatParNom(const QString &nom);

// The format --from names; when it is empty, the file's own (FormatReleve::Automatique).
FormatReleve FormatEntree(const QString &nom);

// The format called `nom`, refused when it cannot be written.
const FormatFichier &FormatSortie(const QString &nom);

// Reads the input file ("-": the standard input) as the window opens a survey, and prints
// the loader's warnings on the error output, one line each.
void ChargementReleve(FormatReleve format, const QString &nomFichier, TReleve &releve,
                      const FormatSettings &f, const QString &hauteurMire = QString());

// The survey named by the first argument, read in the format --from names with the target
// height --hauteur-mire gives, as ChargementReleve reads it.
std::unique_ptr<TReleve> ReleveDesArguments(const ArgumentsCli &arguments, const FormatSettings &f);

} // namespace talvex
