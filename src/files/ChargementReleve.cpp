/*
 * Brings every survey, whatever its format, through one path: settle the format, reset the survey,
 * run the matching reader, compute the coordinates, then check the bounds. Instrument text goes
 * through a raw survey first, while the two file formats fill the survey directly. The caller's
 * survey is changed in place, so an exception after the reset leaves it changed.
 */
#include "files/ChargementReleve.h"

#include "files/ContenuFichier.h"
#include "files/LectureFichierDonneesTraitees.h"
#include "files/LectureFichierDravikVantrel.h"
#include "files/MiseEnFormeDonneesBrutes.h"
#include "format/NombreTexte.h"
#include "geometry/BornesReleve.h"
#include "geometry/GeometrieTrou.h"

#include <QRegularExpression>

#include <memory>

namespace talvex
{

namespace
{

// A survey read from the instrument has no name until it is saved.
void lectureInstrument(const QByteArray &contenu, TReleve &releve, const FormatSettings &f,
                       const QString &hauteurMire, TReleveBrut *brut)
{
    // The height is read first: a bad one stops before anything is converted.
    const double hauteur = hauteurMire.isEmpty() ? 0 : StrToFloat(hauteurMire, f);
    // Declared outside the block below because `brut` points into it until the function returns.
    std::unique_ptr<TReleveBrut> temporaire;
    if (brut == nullptr) {
        temporaire = std::make_unique<TReleveBrut>();
        brut = temporaire.get();
    }
    MiseEnFormeDonneesBrutes(contenu, *brut);
    CalculReleveXYZ(*brut, releve, hauteur);
}

QStringList lectureFichier(const QByteArray &contenu, const QString &nom, FormatReleve format,
                           TReleve &releve, const FormatSettings &f)
{
    // Set before the reading, so the survey already bears this name if the reader throws.
    releve.NomReleve = nom;
    QStringList avertissements;
    if (format == FormatReleve::Echange)
        LectureTexteVantrel(contenu, releve, f);
    else
        avertissements = LectureTexteDonneesTraitees(contenu, nom, releve, f);
    // Needs the survey the reader has just filled, so it comes after both branches.
    CalculPointsTrouReleveTraite(releve);
    return avertissements;
}

} // namespace

FormatReleve FormatDuContenu(const QString &nomFichier, const QByteArray &contenu)
{
    // Searched anywhere in the line, and the numbers may be blank or absent: "F 1P 2R" matches,
    // and so does "FPR".
    static const QRegularExpression profil(QStringLiteral("F[ 0-9+-]*P[ 0-9+-]*R"));
    if (nomFichier.endsWith(QStringLiteral(".rel"), Qt::CaseInsensitive))
        return FormatReleve::Releve;
    // Only the first 4096 bytes are looked at. split gives at least one item, even for empty
    // content, so lignes[0] always exists; empty content ends up as Releve.
    const QList<QByteArray> lignes = contenu.left(4096).split('\n');
    if (profil.match(QString::fromLatin1(lignes[0])).hasMatch())
        return FormatReleve::Instrument;
    // Tried after the instrument pattern, which therefore wins when a first line fits both. The
    // size test guards lignes[1].
    if (lignes.size() > 1 && lignes[0].contains(':') && lignes[1].contains(':'))
        return FormatReleve::Echange;
    return FormatReleve::Releve;
}

ResultatChargement ChargeReleve(const QString &chemin, FormatReleve format, TReleve &releve,
                                const FormatSettings &f, const QString &hauteurMire,
                                TReleveBrut *brut)
{
    // The file is read before the call starts, so one that cannot be read throws while `releve` is
    // still untouched.
    return ChargeContenuReleve(ContenuFichier(chemin), chemin, format, releve, f, hauteurMire,
                               brut);
}

ResultatChargement ChargeContenuReleve(const QByteArray &contenu, const QString &nom,
                                       FormatReleve format, TReleve &releve,
                                       const FormatSettings &f, const QString &hauteurMire,
                                       TReleveBrut *brut)
{
    ResultatChargement resultat;
    // A format asked for by the caller is taken as it is, without a look at the name or the bytes.
    resultat.format = format == FormatReleve::Automatique ? FormatDuContenu(nom, contenu) : format;
    releve.initialise();
    if (resultat.format == FormatReleve::Instrument)
        lectureInstrument(contenu, releve, f, hauteurMire, brut);
    else
        resultat.avertissements = lectureFichier(contenu, nom, resultat.format, releve, f);
    // Comes last because it judges the complete survey, computed points included, for all formats
    // alike.
    VerifieBornesReleve(releve);
    return resultat;
}

} // namespace talvex
