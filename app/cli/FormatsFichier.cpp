#include "FormatsFichier.h"

#include "files/LectureFichierDonneesTraitees.h"
#include "files/SauvegardeReleve.h"
#include "format/ErreurConversion.h"
#include "geometry/GeometrieTrou.h"

#include <QStringList>

namespace talvex
{

namespace
{

// One row per format; the first is the default.
const FormatFichier formats[] = {
    {"rel", LectureFichierDonneesTraitees, SauvegardeReleve},
};

} // namespace

const FormatFichier &FormatParNom(const QString &nom)
{
    if (nom.isEmpty())
        return formats[0];
    QStringList connus;
    for (const FormatFichier &format : formats) {
        if (nom == QLatin1String(format.nom))
            return format;
        connus << QLatin1String(format.nom);
    }
    throw ErreurConversion(QStringLiteral("format inconnu : %1 (formats connus : %2)")
                               .arg(nom, connus.join(QStringLiteral(", "))));
}

void ChargementReleve(const FormatFichier &format, const QString &nomFichier, TReleve &releve,
                      const FormatSettings &f)
{
    releve.initialise();
    releve.NomReleve = nomFichier;
    format.lire(nomFichier, releve, f);
    CalculPointsTrouReleveTraite(releve);
}

} // namespace talvex
