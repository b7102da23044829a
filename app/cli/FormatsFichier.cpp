#include "FormatsFichier.h"

#include "files/ContenuFichier.h"
#include "files/LectureFichierDonneesTraitees.h"
#include "files/LectureFichierDravikVantrel.h"
#include "files/MiseEnFormeDonneesBrutes.h"
#include "files/SauvegardeReleve.h"
#include "files/SauvegardeReleveVantrel.h"
#include "format/ErreurConversion.h"
#include "geometry/GeometrieTrou.h"

#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace talvex
{

namespace
{

template <auto lecture>
void sansHauteurMire(const QString &nomFichier, TReleve &releve, const FormatSettings &f,
                     const QString &)
{
    lecture(nomFichier, releve, f);
}

// A text kept from a transfer, loaded as "Profil des trous" loads a received one.
void lectureInstrument(const QString &nomFichier, TReleve &releve, const FormatSettings &f,
                       const QString &hauteurMire)
{
    auto brut = std::make_unique<TReleveBrut>();
    MiseEnFormeDonneesBrutes(ContenuFichier(nomFichier), *brut);
    CalculReleveXYZ(*brut, releve, hauteurMire, f);
}

// One row per format; the first is the default.
const FormatFichier formats[] = {
    {"rel", sansHauteurMire<LectureFichierDonneesTraitees>, SauvegardeReleve},
    {"instrument", lectureInstrument, nullptr},
    {"exchange", sansHauteurMire<LectureFichierDravikVantrel>, SauvegardeReleveVantrel},
};

// Instrument text is one run whose first profile "F<front>P<profile>R" comes before any line
// break; the exchange file's first two lines both hold a value after a colon; the survey file
// starts with its date.
QString formatDuContenu(const QByteArray &contenu)
{
    static const QRegularExpression profil(QStringLiteral("F[ 0-9+-]*P[ 0-9+-]*R"));
    const QList<QByteArray> lignes = contenu.left(4096).split('\n');
    if (profil.match(QString::fromLatin1(lignes[0])).hasMatch())
        return QStringLiteral("instrument");
    if (lignes.size() > 1 && lignes[0].contains(':') && lignes[1].contains(':'))
        return QStringLiteral("exchange");
    return QStringLiteral("rel");
}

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

const FormatFichier &FormatEntree(const QString &nom, const QString &nomFichier)
{
    if (!nom.isEmpty() || nomFichier.endsWith(QStringLiteral(".rel"), Qt::CaseInsensitive))
        return FormatParNom(nom);
    return FormatParNom(formatDuContenu(ContenuFichier(nomFichier)));
}

const FormatFichier &FormatSortie(const QString &nom)
{
    const FormatFichier &format = FormatParNom(nom);
    if (format.ecrire == nullptr)
        throw ErreurConversion(QStringLiteral("le format %1 ne s'écrit pas").arg(nom));
    return format;
}

void ChargementReleve(const FormatFichier &format, const QString &nomFichier, TReleve &releve,
                      const FormatSettings &f, const QString &hauteurMire)
{
    releve.initialise();
    releve.NomReleve = nomFichier;
    format.lire(nomFichier, releve, f, hauteurMire);
    CalculPointsTrouReleveTraite(releve);
}

} // namespace talvex
