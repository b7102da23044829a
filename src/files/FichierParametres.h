#pragma once

#include "model/ParametresTir.h"

#include <QByteArray>
#include <QString>

namespace talvex
{

// The blast parameters kept beside a survey: "chantier.rel" gives "chantier.tir". JSON in
// UTF-8: {"format": "talvex-tir", "version": 1, "parametres": {"bourrage": 3.5, ...}}, the keys
// those of DescriptionsParametres(), numbers in full precision, a choice as its text
// ("maille": "carree"), an unset parameter absent. The "trous_par_retard" of earlier files is
// read and left aside: the charge per delay comes from the firing sequence.
QString NomParametresAssocie(const QString &nomReleve);

QByteArray TexteParametres(const ParametresTir &p);

// Throws ErreurConversion naming what is wrong (the key and the value): nothing of a faulty
// text is used.
ParametresTir LectureParametres(const QByteArray &texte);

// The same from and to a file; writing goes through EcritureAtomique.
ParametresTir ChargementParametres(const QString &nomFichier);
void EnregistrementParametres(const QString &nomFichier, const ParametresTir &p);

} // namespace talvex
