/*
 * Reads a survey from its text form into a TReleve: five header lines, then one block for each
 * profile up to the end line. A block is two lines of numbers, one of parameters, one for the head
 * of the hole, and face points closed by an empty line. The functions share one LignesTexte and
 * take lines from it as they go, so their order of calls is the file's layout. Faults are thrown
 * without a place, and LectureTexteDonneesTraitees adds the file and the line reached.
 */
#include "files/LectureFichierDonneesTraitees.h"

#include "files/ChampsReleve.h"
#include "files/ContenuFichier.h"
#include "files/DateEntete.h"
#include "files/LignesTexte.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/BornesReleve.h"

namespace talvex
{

namespace
{

const QString finReleve = QStringLiteral("FIN RELEVE");

// Older files stop after the drilled length: a missing field reads as 0.
double nombreFacultatif(const QString &ligne, int &position, const FormatSettings &f)
{
    // Positions are 1-based, so one equal to the length still has a character to read; beyond it
    // the field is missing.
    return position <= ligne.size() ? LectureNombre(ligne, position, f) : 0.0;
}

// A coordinate out of range is refused on its own line, where the user can mend it.
double lireCoordonnee(const char *nom, const QString &ligne, int &position, const FormatSettings &f)
{
    const double valeur = LectureNombre(ligne, position, f);
    if (const QString refus = RefusCoordonnee(nom, valeur); !refus.isEmpty())
        throw ErreurConversion(refus);
    return valeur;
}

void lirePoint(const QString &ligne, TPoint &point, const FormatSettings &f)
{
    // Passed by reference through the three reads, which continue one after the other along the
    // line; their order is the order of the columns.
    int position = 1;
    point.X = lireCoordonnee("X", ligne, position, f);
    point.Y = lireCoordonnee("Y", ligne, position, f);
    point.Z = lireCoordonnee("Z", ligne, position, f);
}

void lireParametres(const QString &ligne, TProfil &profil, const FormatSettings &f)
{
    int position = 1;
    profil.Inclinaison = StrToInt(LectureDonnee(ligne, position, f));
    profil.Recul = LectureNombre(ligne, position, f);
    profil.AngleHorizontal = LectureNombre(ligne, position, f);
    profil.Espacement = LectureNombre(ligne, position, f);
    profil.LongueurForee = LectureNombre(ligne, position, f);
    // Checked before the optional fields, right after the length is read, and thrown without a
    // place since the caller adds it.
    if (const QString refus = RefusLongueurForee(profil.LongueurForee); !refus.isEmpty())
        throw ErreurConversion(refus);
    profil.CoteReference = nombreFacultatif(ligne, position, f);
    profil.Hauteurmire = nombreFacultatif(ligne, position, f);
}

// Face points up to the empty line that ends the block.
void lirePointsFront(LignesTexte &lignes, TProfil &profil, const FormatSettings &f)
{
    int j = 1;
    // The empty line is consumed here, so the next line taken by lireProfils is the first of a new
    // block or the end line. Points are stored from index 1, and an empty line straight away gives
    // a profile without face points.
    for (QString ligne = lignes.suivante(); !ligne.isEmpty(); ligne = lignes.suivante(), ++j) {
        if (j > CapaciteListe)
            throw ErreurConversion(
                QStringLiteral("plus de %1 points de front dans un profil").arg(CapaciteListe));
        lirePoint(ligne, profil.PointsFront[j], f);
    }
}

// Numbers start at 1, each refused on its own line. Front 0 and profile 0 in the first
// block are how an empty survey is written, and read back as such.
void lireNumeros(const QString &ligneFront, LignesTexte &lignes, TProfil &profil, bool premier)
{
    profil.NumeroFront = StrToInt(LectureNumFrontTrou(ligneFront));
    // In the first block a 0 is let through for now, as its meaning depends on the profile number
    // on the next line.
    if (profil.NumeroFront < 0 || (profil.NumeroFront == 0 && !premier))
        throw ErreurConversion(NumeroRefuse("front", profil.NumeroFront));
    profil.NumeroTrou = StrToInt(LectureNumFrontTrou(lignes.suivante()));
    const bool vide = profil.NumeroFront == 0 && profil.NumeroTrou == 0;
    // Front 0 with profile 0 passes; front 2 with profile 0 is refused for its profile, and front
    // 0 with profile 3 by the next test, for its front.
    if (profil.NumeroTrou < 1 && !vide)
        throw ErreurConversion(NumeroRefuse("profil", profil.NumeroTrou));
    if (profil.NumeroFront == 0 && !vide)
        throw ErreurConversion(NumeroRefuse("front", 0));
}

void lireProfil(const QString &ligneFront, LignesTexte &lignes, TProfil &profil, bool premier,
                const FormatSettings &f)
{
    lireNumeros(ligneFront, lignes, profil, premier);
    lireParametres(lignes.suivante(), profil, f);
    lirePoint(lignes.suivante(), profil.TeteTrou, f);
    lirePointsFront(lignes, profil, f);
}

QString lieu(const QString &nomFichier, int ligne)
{
    // Both texts are given to one `arg` call, so a "%2" in the file name is not replaced by the
    // line number.
    return QStringLiteral("Fichier « %1 », ligne %2 : ")
        .arg(EchappementControles(nomFichier), QString::number(ligne));
}

// Returns the warning about the date, empty when the date read under the settings.
QString lireEntete(LignesTexte &lignes, TReleve &releve, const FormatSettings &f)
{
    // The five lines have no labels: their position alone says what they are. A date that does not
    // read under the settings gives a warning, and the reading goes on.
    const DateEntete date = LectureDateEntete(lignes.suivante(), f);
    releve.Date = date.jour;
    releve.Chantier = lignes.suivante();
    releve.Palier = lignes.suivante();
    releve.Emplacement = lignes.suivante();
    releve.Orientation = lignes.suivante();
    return date.avertissement;
}

void lireProfils(LignesTexte &lignes, TReleve &releve, const FormatSettings &f)
{
    // The first block line is never taken for the end line.
    QString ligne = lignes.suivante();
    for (int i = 1;; ++i) {
        // Tested before the block is stored, as `i` would index past the last place. A survey of
        // exactly CapaciteListe profiles still passes: its end line returns before `i` grows
        // again.
        if (i > CapaciteListe)
            throw ErreurConversion(
                QStringLiteral("plus de %1 profils dans le relevé").arg(CapaciteListe));
        lireProfil(ligne, lignes, releve.ProfilTrous[i], i == 1, f);
        ligne = lignes.suivante();
        // Compared as a whole line, so the end text with anything added would be read as the first
        // line of another block.
        if (ligne == finReleve)
            return;
    }
}

} // namespace

QStringList LectureFichierDonneesTraitees(const QString &nomFichier, TReleve &releve,
                                          const FormatSettings &f)
{
    return LectureTexteDonneesTraitees(ContenuFichier(nomFichier), nomFichier, releve, f);
}

QStringList LectureTexteDonneesTraitees(const QByteArray &contenu, const QString &nomFichier,
                                        TReleve &releve, const FormatSettings &f)
{
    // Created outside the try block so that the handler can still ask for the line number reached.
    LignesTexte lignes(contenu, QStringLiteral("fin du fichier avant « %1 »").arg(finReleve));
    QStringList avertissements;
    try {
        const QString date = lireEntete(lignes, releve, f);
        // The date is on the first line, whatever line the reader has reached by now.
        if (!date.isEmpty())
            avertissements << lieu(nomFichier, 1) + date;
        lireProfils(lignes, releve, f);
    } catch (const ErreurConversion &e) {
        // Catches the faults of the header and of the blocks alike. `releve` is filled in place,
        // so after a throw it holds what was read before the fault and must not be taken for a
        // survey.
        throw ErreurConversion(lieu(nomFichier, lignes.numero()) + e.message());
    }
    return avertissements;
}

} // namespace talvex
