/*
 * Lays the control lines out as semicolon-separated text and saves it. TexteCsvControle writes the
 * header and then one row per LigneControle, in the order received, taking the drilling values
 * from the profile that the line points to. The whole text is built before EcritureAtomique is
 * called.
 */
#include "files/ExportControleCsv.h"

#include "files/EcritureAtomique.h"
#include "files/TexteControle.h"
#include "format/NombreTexte.h"

#include <QStringList>

namespace talvex
{

namespace
{

// These 13 titles match the 13 values of Ligne by position alone: a column added, moved or removed
// here must change there too.
const QString Entete = QStringLiteral(
    "Front;Trou;Banquette moyenne;Banquette minimale;Profondeur du minimum;Banquette au pied;"
    "État;Inclinaison;Recul;Longueur forée;Espacement;Hauteur mire;Angle horizontal");

QString Ligne(const TProfil &profil, const LigneControle &l, const FormatSettings &f)
{
    // A line may have no minimum; its two cells are then both given an empty optional, so the
    // later columns keep their place.
    const auto &m = l.minimum;
    return QStringList{IntToStr(l.numeroFront),
                       IntToStr(l.numeroTrou),
                       TexteMetres(l.banquetteMoyenne, f),
                       TexteMetres(m ? std::optional(m->banquette) : std::nullopt, f),
                       TexteMetres(m ? std::optional(m->profondeur) : std::nullopt, f),
                       TexteMetres(l.banquettePied, f),
                       LibelleEtat(l.etat),
                       IntToStr(profil.Inclinaison),
                       TexteMetres(profil.Recul, f),
                       TexteMetres(profil.LongueurForee, f),
                       TexteMetres(profil.Espacement, f),
                       TexteMetres(profil.Hauteurmire, f),
                       TexteMetres(profil.AngleHorizontal, f)}
        .join(QLatin1Char(';'));
}

} // namespace

QByteArray TexteCsvControle(const TReleve &releve, const std::vector<LigneControle> &lignes,
                            const FormatSettings &f)
{
    QString texte = Entete + QStringLiteral("\r\n");
    // `indexProfil` is used unchecked, so `lignes` must have been computed from this same
    // `releve`, with its profiles unchanged since.
    for (const LigneControle &l : lignes)
        texte += Ligne(releve.ProfilTrous[l.indexProfil], l, f) + QStringLiteral("\r\n");
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding and show the accented titles correctly.
    return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
}

void ExportControleCsv(const QString &nomFichier, const TReleve &releve,
                       const std::vector<LigneControle> &lignes, const FormatSettings &f)
{
    EcritureAtomique(nomFichier, TexteCsvControle(releve, lignes, f));
}

} // namespace talvex
