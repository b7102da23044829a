#pragma once

#include "canvas/Canvas.h"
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
    QString CBoxFront;
    QString CBoxProfil;
    QString EdtRecul;
    QString EdtInclinaison;
    QString EdtLongueurForation;
    QString EdtEspacement;
    QString EdtHauteurMire;
    QString EdtHfront;
    QString Edtsurforation;
    QString EdtBanquette;
    QString EdtSection;
    QString EdtVolume;
    QStringList MemoProfil;

    // The fields in the order of the window's.
    TextesChamps champs() const;
};

// The fields of `profil` as shown and the details' lines, the burden and depth at every hole
// point (a hole without drilled length shown with its
// default one, the field holding the bare number so that it can be edited; the profile itself
// is left as is).
// Throws ErreurConversion only if the subdrilling text it wrote cannot be read back.
DonneesProfil DonneesAffichees(const TProfil &profil, const FormatSettings &f);

// The same, and the hole drawn in red over the profile view.
DonneesProfil Affichedonnee(Canvas &canvas, const TProfil &profil, const FormatSettings &f);

} // namespace talvex
