/*
 * Builds the whole survey text in memory as semicolon-separated lines, then encodes it and hands
 * it to the atomic writer in a single call. TexteReleve drives the small helpers, which append to
 * the same string, so the order of the calls is the layout of the file. Numbers are written with
 * the conventions of the settings passed in, down through each helper.
 */
#include "files/SauvegardeReleve.h"

#include "files/EcritureAtomique.h"
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "format/Windows1252.h"
#include "model/Parcours.h"

namespace talvex
{

namespace
{

const QString finLigne = QStringLiteral("\r\n");
const QChar finChamp = QLatin1Char(';');

void ligneEntete(QString &texte, const QString &valeur, const QString &libelle)
{
    texte += (valeur.isEmpty() ? libelle : valeur) + finLigne;
}

void champ(QString &texte, double valeur, int precision, int chiffres, const FormatSettings &f)
{
    texte += FloatToStrF(valeur, precision, chiffres, f);
    texte += finChamp;
}

void lignePoint(QString &texte, const TPoint &point, const FormatSettings &f)
{
    // Six significant digits win over three decimals from 1000 upwards: 1234.5678 is written
    // "1234,570".
    champ(texte, point.X, 6, 3, f);
    champ(texte, point.Y, 6, 3, f);
    champ(texte, point.Z, 6, 3, f);
    texte += finLigne;
}

void ligneParametres(QString &texte, const TProfil &p, const FormatSettings &f)
{
    texte += IntToStr(p.Inclinaison) + finChamp;
    // With three significant digits, 123.45 comes out as "123,0" and 1000 as "1E3"; widths changed
    // here change what is kept of large values.
    champ(texte, p.Recul, 3, 1, f);
    champ(texte, p.AngleHorizontal, 5, 2, f);
    champ(texte, p.Espacement, 4, 1, f);
    champ(texte, p.LongueurForee, 3, 1, f);
    champ(texte, p.CoteReference, 4, 1, f);
    champ(texte, p.Hauteurmire, 4, 2, f);
    texte += finLigne;
}

// The face points written are as many as the computed hole points, one per face
// point; a profile whose hole points were never computed keeps none.
int nombrePointsEcrits(const TProfil &p)
{
    return p.PointsTrou[1].estVide() ? 0 : DernierPoint(p.PointsTrou);
}

void blocProfil(QString &texte, const TProfil &p, const FormatSettings &f)
{
    texte += QStringLiteral("Front :") + IntToStr(p.NumeroFront) + finChamp + finLigne;
    texte += QStringLiteral("Profil :") + IntToStr(p.NumeroTrou) + finChamp + finLigne;
    ligneParametres(texte, p, f);
    lignePoint(texte, p.TeteTrou, f);
    // Counted on the hole points but used to index the face points; with 0 the block stops at the
    // hole's head and the blank line.
    const int n = nombrePointsEcrits(p);
    for (int k = 1; k <= n; ++k)
        lignePoint(texte, p.PointsFront[k], f);
    texte += finLigne;
}

} // namespace

QString TexteReleve(const TReleve &releve, const FormatSettings &f)
{
    const int dernier = DernierProfilParTrou(releve);
    // A usual point line such as "-123,456;-123,456;-123,456;" with its CR LF takes 29 characters,
    // within the 32 counted per line.
    QString texte;
    // Room for every block at full capacity: the text is built without growing.
    texte.reserve(200 + dernier * (CapaciteListe + 6) * 32);
    texte += DateToStr(releve.Date, f) + finLigne;
    ligneEntete(texte, releve.Chantier, QStringLiteral("Chantier"));
    ligneEntete(texte, releve.Palier, QStringLiteral("Palier"));
    ligneEntete(texte, releve.Emplacement, QStringLiteral("Emplacement"));
    ligneEntete(texte, releve.Orientation, QStringLiteral("Orientation"));
    for (int i = 1; i <= dernier; ++i)
        blocProfil(texte, releve.ProfilTrous[i], f);
    texte += QStringLiteral("FIN RELEVE") + finLigne;
    return texte;
}

void SauvegardeReleve(const TReleve &releve, const QString &nomFichier, const FormatSettings &f)
{
    EcritureAtomique(nomFichier, VersWindows1252(TexteReleve(releve, f)));
}

} // namespace talvex
