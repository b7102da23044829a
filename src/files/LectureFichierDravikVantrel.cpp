/*
 * Turns the text of an exchange file into a TReleve, reading strictly forwards. lectureReleve
 * takes the site and the date, then calls lectureBloc for each hole. The end of a block shows only
 * once the line after it has been read, so lectureBloc returns that line and the caller hands it
 * to the next block as its B1. Errors thrown on the way get their line number in
 * LectureTexteVantrel, from the counter in LignesVantrel.
 */
#include "files/LectureFichierDravikVantrel.h"

#include "files/ContenuFichier.h"
#include "files/LectureDonneeSimpleVantrel.h"
#include "format/Arrondi.h"
#include "format/DateTexte.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "format/Windows1252.h"

#include <QStringList>

namespace talvex
{

namespace
{

// Every imported hole stands in the plane Y = 0, its head 100 m out and 20 m up.
constexpr TPoint hautDuFront{100, 0, 20};
constexpr int lignesIgnorees = 9; // B4 to B12

// The lines one after the other; past the end every line reads as empty, which ends the import.
class LignesVantrel
{
public:
    explicit LignesVantrel(const QString &texte) : lignes_(texte.split(QLatin1Char('\n')))
    {
        for (QString &ligne : lignes_)
            if (ligne.endsWith(QLatin1Char('\r')))
                ligne.chop(1);
    }
    // Returns a reference into the object, valid while it lives, since the list does not change
    // after construction. The counter also runs past the end, which apresLaFin() relies on.
    const QString &suivante()
    {
        ++numero_;
        return numero_ <= lignes_.size() ? lignes_[numero_ - 1] : vide_;
    }
    int numero() const { return numero_; }
    bool apresLaFin() const { return numero_ > lignes_.size(); }

private:
    QStringList lignes_;
    QString vide_;
    int numero_ = 0;
};

// "<label> <depth a> <offset b>": the face point a below and b nearer than the top of the face.
void lecturePoint(const QString &ligne, TPoint &point, const FormatSettings &f)
{
    // The first character counts as label even when it is a blank; the label then runs to the next
    // blank.
    int position = 2;
    while (position <= ligne.size() && ligne[position - 1] != QLatin1Char(' ') &&
           ligne[position - 1] != QLatin1Char('\t'))
        ++position;
    const QString a = LectureDonneesMultipleVantrel(ligne, position);
    const QString b = LectureDonneesMultipleVantrel(ligne, position);
    if (a.isEmpty() || b.isEmpty())
        throw ErreurConversion(QStringLiteral("ligne de point attendue : un repère puis la "
                                              "profondeur et la distance"));
    // With "A 12 3" the depth is 12 and the offset 3, which gives the point (97, 0, 8).
    point = {hautDuFront.X - StrToFloat(b, f), 0, hautDuFront.Z - StrToFloat(a, f)};
}

void lectureParametres(LignesVantrel &lignes, const QString &b1, TProfil &profil,
                       const FormatSettings &f)
{
    profil.NumeroFront = 1;
    profil.NumeroTrou = StrToInt(LectureDonneeSimpleVantrel(b1));
    lignes.suivante();
    // The inclination is stored as a whole number, hence the rounding; the line just skipped is
    // B2.
    profil.Inclinaison = Round(StrToFloat(LectureDonneeSimpleVantrel(lignes.suivante()), f));
    profil.Recul = profil.AngleHorizontal = profil.Espacement = profil.LongueurForee = 0;
    profil.CoteReference = profil.Hauteurmire = 0;
    profil.PointsFront[1] = hautDuFront;
    // Recul was set to 0 above, so the head falls on the first face point.
    profil.TeteTrou = {hautDuFront.X + profil.Recul, 0, hautDuFront.Z};
    for (int n = 0; n < lignesIgnorees; ++n)
        lignes.suivante();
}

// One block from its line B1; returns the line that follows its points: empty at the end
// of the import, otherwise the next block's B1.
QString lectureBloc(LignesVantrel &lignes, const QString &b1, TProfil &profil,
                    const FormatSettings &f)
{
    lectureParametres(lignes, b1, profil, f);
    QString ligne = lignes.suivante();
    // Slot 1 holds the top of the face, so points from the file start at 2, which leaves room for
    // 99. The line after B12 is read as a point whatever it starts with, and an empty one is
    // refused by lecturePoint.
    for (int j = 2;; ++j) {
        if (j > CapaciteListe)
            throw ErreurConversion(QStringLiteral("une 100e ligne de points dans le profil %1 ; "
                                                  "un profil en contient 99 au plus")
                                       .arg(profil.NumeroTrou));
        lecturePoint(ligne, profil.PointsFront[j], f);
        ligne = lignes.suivante();
        // After the first point, a label starting with "P" is therefore taken for a new block.
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('P')))
            return ligne;
    }
}

void lectureReleve(LignesVantrel &lignes, TReleve &releve, const FormatSettings &f)
{
    releve.Chantier = LectureDonneeSimpleVantrel(lignes.suivante());
    releve.Date = StrToDate(LectureDateVantrel(lignes.suivante()), f);
    // The first block's B1 is not tested for a leading "P".
    QString ligne = lignes.suivante();
    for (int i = 1;; ++i) {
        if (i > CapaciteListe)
            throw ErreurConversion(
                QStringLiteral("un 101e profil commence ; un relevé en contient 100 au plus"));
        ligne = lectureBloc(lignes, ligne, releve.ProfilTrous[i], f);
        if (ligne.isEmpty())
            return;
    }
}

} // namespace

void LectureTexteVantrel(const QByteArray &contenu, TReleve &releve, const FormatSettings &f)
{
    LignesVantrel lignes(DepuisWindows1252(contenu));
    try {
        lectureReleve(lignes, releve, f);
    } catch (const ErreurConversion &e) {
        const QString ligne = lignes.apresLaFin() ? QStringLiteral("ligne %1 (après la fin)")
                                                  : QStringLiteral("ligne %1");
        throw ErreurConversion(QStringLiteral("Fichier Vantrel, %1 : %2.")
                                   .arg(ligne.arg(lignes.numero()), e.message()));
    }
}

void LectureFichierDravikVantrel(const QString &nomFichier, TReleve &releve,
                                 const FormatSettings &f)
{
    LectureTexteVantrel(ContenuFichier(nomFichier), releve, f);
}

} // namespace talvex
