#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "views/ChampAffiche.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace talvex
{

// What the profile details put in the main window: one text per field, and the lines of the
// details beside the drawing.
struct DonneesProfil {
    QString Front;
    QString Trou;
    QString Recul;
    QString Inclinaison;
    QString LongueurForee;
    QString Espacement;
    QString HauteurMire;
    QString HauteurFront;
    QString Surforation;
    QString Banquette;
    QString Section;
    QString Volume;
    QStringList LignesDetails;

    // The fields in the order of the window's.
    TextesChamps champs() const;
};

// The fields of `profil` as shown and the details' lines, the burden and depth at every hole
// point (a hole without drilled length shown with its
// default one, the field holding the bare number so that it can be edited; the profile itself
// is left as is).
// Throws ErreurConversion only if the subdrilling text it wrote cannot be read back.
DonneesProfil DonneesAffichees(const TProfil &profil, const FormatSettings &f);

} // namespace talvex
