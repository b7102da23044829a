#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QString>

namespace talvex
{

// A survey file format the companion reads and writes; `nom` is what --from and --to take.
struct FormatFichier {
    const char *nom;
    // `hauteurMire` is the text of the target-height field; only instrument text uses it.
    void (*lire)(const QString &nomFichier, TReleve &releve, const FormatSettings &f,
                 const QString &hauteurMire);
    // Null for a format that is only read.
    void (*ecrire)(const TReleve &releve, const QString &nomFichier, const FormatSettings &f);
};

// The format called `nom` ("rel" when empty); an unknown name throws ErreurConversion.
const FormatFichier &FormatParNom(const QString &nom);

// The format called `nom`, or when it is empty the one of the file: ".rel" by its
// extension, otherwise instrument text, exchange file or survey file by its first lines.
const FormatFichier &FormatEntree(const QString &nom, const QString &nomFichier);

// The format called `nom`, refused when it cannot be written.
const FormatFichier &FormatSortie(const QString &nom);

// Resets `releve`, reads the file into it and computes the hole points of every profile,
// as opening a survey in the program does.
void ChargementReleve(const FormatFichier &format, const QString &nomFichier, TReleve &releve,
                      const FormatSettings &f, const QString &hauteurMire = QString());

} // namespace talvex
