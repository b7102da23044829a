#pragma once

#include <QString>

namespace talvex
{

// A header text the survey file can hold as typed, else the refusal naming the characters it
// would write as "?": the window, the file and the report then never disagree.
// `libelle` names the field ("Palier").
void VerifieTexteEnTete(const QString &libelle, const QString &texte);

} // namespace talvex
