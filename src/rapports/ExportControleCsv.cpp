/*
 * Turns the burden check into a spreadsheet file: one heading line, then for each checked hole the
 * check's own cells followed by six parameters of its profile. The table is built whole in memory
 * and only then handed over for writing, so an error in the formatting leaves the file as it was.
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

// The file's column keys: the check's columns, then the parameters of the hole. Spreadsheets
// and scripts read them, so they are kept here apart from the window's titles, which a
// translated interface may change.
QStringList Entete()
{
    // Headings and fields are matched by position alone: the first ten stand over what
    // CellulesControle returns, the last six over what Ligne appends, so both must change
    // together.
    return {QStringLiteral("Front"),
            QStringLiteral("Trou"),
            QStringLiteral("Banquette moyenne"),
            QStringLiteral("Banquette minimale"),
            QStringLiteral("Profondeur du minimum"),
            QStringLiteral("Banquette au pied"),
            QStringLiteral("Banquette min. 3D"),
            QStringLiteral("Profondeur 3D"),
            QStringLiteral("Foré"),
            QStringLiteral("État"),
            QStringLiteral("Inclinaison"),
            QStringLiteral("Recul"),
            QStringLiteral("Longueur forée"),
            QStringLiteral("Espacement"),
            QStringLiteral("Hauteur mire"),
            QStringLiteral("Angle horizontal")};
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
    // `indexProfil` is a position in ProfilTrous, so the lines must have been computed from this
    // same survey, its profiles unchanged since.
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
