/*
 * Builds the burden check as CSV text and writes it to a file. The text starts as a table of
 * string rows, the titles first and then one row per check line, which the shared CSV writer turns
 * into bytes. The file function hands those same bytes to the atomic write.
 */
#include "rapports/ExportControleCsv.h"

#include "files/EcritureAtomique.h"
#include "files/TexteControle.h"
#include "format/NombreTexte.h"
#include "geometry/MesuresTir.h"
#include "rapports/ConventionsCsv.h"

#include <QStringList>

namespace talvex
{

namespace
{

// The check's columns, then the parameters of the hole.
QStringList Entete()
{
    // Ligne appends its cells in this same order: titles and cells are matched by position alone,
    // so a column changed here needs the same change there.
    return TitresControle() << QStringLiteral("Inclinaison") << QStringLiteral("Recul")
                            << QStringLiteral("Longueur forée") << QStringLiteral("Espacement")
                            << QStringLiteral("Hauteur mire") << QStringLiteral("Angle horizontal");
}

QStringList Ligne(const TProfil &profil, const LigneControle &l, const FormatSettings &f)
{
    return CellulesControle(l, f) << IntToStr(profil.Inclinaison) << TexteMetres(profil.Recul, f)
                                  << TexteMetres(LongueurForeeEffective(profil), f)
                                  << TexteMetres(profil.Espacement, f)
                                  << TexteMetres(profil.Hauteurmire, f)
                                  << TexteMetres(profil.AngleHorizontal, f);
}

} // namespace

QByteArray TexteCsvControle(const TReleve &releve, const std::vector<LigneControle> &lignes,
                            const FormatSettings &f)
{
    std::vector<QStringList> table{Entete()};
    // indexProfil points into this survey's profiles, so the lines must come from a check of this
    // same survey.
    for (const LigneControle &l : lignes)
        table.push_back(Ligne(releve.ProfilTrous[l.indexProfil], l, f));
    return TexteCsv(table, CsvTableur);
}

void ExportControleCsv(const QString &nomFichier, const TReleve &releve,
                       const std::vector<LigneControle> &lignes, const FormatSettings &f)
{
    EcritureAtomique(nomFichier, TexteCsvControle(releve, lignes, f));
}

} // namespace talvex
