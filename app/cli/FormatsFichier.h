#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QString>

namespace talvex
{

// A survey file format the companion reads and writes; `nom` is what --from and --to take.
struct FormatFichier {
    const char *nom;
    void (*lire)(const QString &nomFichier, TReleve &releve, const FormatSettings &f);
    void (*ecrire)(const TReleve &releve, const QString &nomFichier, const FormatSettings &f);
};

// The format called `nom` ("rel" when empty); an unknown name throws ErreurConversion.
const FormatFichier &FormatParNom(const QString &nom);

// Resets `releve`, reads the file into it and computes the hole points of every profile,
// as opening a survey in the program does.
void ChargementReleve(const FormatFichier &format, const QString &nomFichier, TReleve &releve,
                      const FormatSettings &f);

} // namespace talvex
