/*
 * Decodes the text of a measuring instrument into a TReleveBrut: an optional header opened by "M",
 * then profiles opened by "F", up to a final ":". A 1-based position passes by reference through
 * the helpers; a field read leaves it on the letter that ended the field, and the code after it
 * steps over that letter. LectureDonneesProfil reads one measurement per call and uses the closing
 * letter to choose between another measurement, another profile and the end.
 */
#include "files/MiseEnFormeDonneesBrutes.h"

#include "files/ChampsReleve.h"
#include "files/EntierInstrument.h"
#include "format/Arrondi.h"

#include <cstring>

namespace talvex
{

namespace
{

constexpr const char *finsEntete = "MUGFNO";
constexpr ChampInstrument angleForage{"l'angle de forage", finsEntete};
constexpr ChampInstrument recul{"le recul", finsEntete};
constexpr ChampInstrument numeroFront{"le numéro de front", "P"};
constexpr ChampInstrument numeroProfil{"le numéro de profil", "R"};
constexpr ChampInstrument distance{"la distance", "H"};
constexpr ChampInstrument angleHorizontal{"l'angle horizontal", "V"};
// The character that ends a vertical angle decides what follows, in the switch of
// LectureDonneesProfil.
constexpr ChampInstrument angleVertical{"l'angle vertical", "RF:MNOUG"};

// 1-based position of the first byte of `parmi` at or after `depuis`; 0 when there is none.
int premierParmi(const QByteArray &texte, const char *parmi, int depuis)
{
    // strchr also finds the terminating zero of its list, so a zero byte in the text has to be
    // excluded.
    for (int i = depuis; i <= texte.size(); ++i)
        if (std::strchr(parmi, texte[i - 1]) != nullptr && texte[i - 1] != '\0')
            return i;
    return 0;
}

char caractere(const QByteArray &texte, int position)
{
    // Outside the text the zero byte differs from ":", so the profile loop goes on to its own
    // end-of-text check.
    return position >= 1 && position <= texte.size() ? texte[position - 1] : '\0';
}

// The header starts on its "M" at `debut`; each field is ended by one letter, skipped.
void lectureEntete(const QByteArray &texte, int debut, TReleveBrut &brut)
{
    int pos = debut + 1;
    // The value is divided by 10 and rounded to a whole number, 750 giving 75; the recul below is
    // divided by 100 and keeps its decimals, 1250 giving 12.5.
    brut.AngleForage = Round(LectureEntierInstrument(texte, pos, angleForage) / 10.0);
    ++pos;
    brut.Recul = LectureEntierInstrument(texte, pos, recul) / 100.0;
}

// An unused record ends the profile: what follows it is skipped up to the next profile or the end.
void sautEnregistrement(const QByteArray &texte, int &pos)
{
    const int suite = premierParmi(texte, "F:", pos);
    if (suite == 0)
        ErreurTexteInstrument(texte.size() + 1,
                              QStringLiteral("fin du texte ; « F » ou « : » final attendu"));
    // Stops after an "F", where the next front number starts, but on a ":" so that the profile
    // loop sees it.
    pos = texte[suite - 1] == 'F' ? suite + 1 : suite;
}

// A front or profile number, refused below 1 at the position where it starts.
int lectureNumero(const QByteArray &texte, int &pos, const ChampInstrument &champ, const char *nom)
{
    const int debut = pos;
    const int numero = LectureEntierInstrument(texte, pos, champ);
    if (numero < 1)
        ErreurTexteInstrument(debut, NumeroRefuse(nom, numero));
    return numero;
}

} // namespace

void MiseEnFormeDonneesBrutes(const QByteArray &donnees, TReleveBrut &brut)
{
    brut.initialise();
    const int p0 = premierParmi(donnees, "F:", 1);
    if (p0 == 0)
        ErreurTexteInstrument(donnees.size() + 1,
                              QStringLiteral("fin du texte sans « F » ouvrant un profil"));
    if (donnees[p0 - 1] == ':')
        ErreurTexteInstrument(p0, QStringLiteral("« : » final avant le premier « F » ; un "
                                                 "profil attendu"));
    // p0 is an "F" by now, so this search finds p0 itself at the latest; an earlier result can
    // only be the "M" of a header.
    const int pm = premierParmi(donnees, "MF", 1);
    brut.AngleForage = 0;
    brut.Recul = 0;
    if (pm < p0)
        lectureEntete(donnees, pm, brut);
    int pos = p0 + 1;
    for (int k = 1; caractere(donnees, pos) != ':'; ++k) {
        if (pos > donnees.size())
            ErreurTexteInstrument(pos, QStringLiteral("fin du texte ; un profil ou le « : » final "
                                                      "attendu"));
        // Tested once the end has been ruled out, so a text with exactly 100 profiles passes.
        if (k > CapaciteListe)
            ErreurTexteInstrument(pos, QStringLiteral("un 101e profil commence ; un relevé en "
                                                      "contient 100 au plus"));
        int m = 1;
        bool testfinprofil = false;
        LectureDonneesFront(donnees, pos, k, brut);
        while (!testfinprofil)
            LectureDonneesProfil(donnees, pos, m, k, testfinprofil, brut);
    }
}

void LectureDonneesFront(const QByteArray &donnees, int &positionliste, int numeroprofil,
                         TReleveBrut &brut)
{
    TProfilBrut &profil = brut.ProfilBrut[numeroprofil];
    profil.NumeroFront = lectureNumero(donnees, positionliste, numeroFront, "front");
    ++positionliste;
    profil.NumeroProfil = lectureNumero(donnees, positionliste, numeroProfil, "profil");
    ++positionliste;
}

void LectureDonneesProfil(const QByteArray &donnees, int &positionliste, int &numeromesure,
                          int numeroprofil, bool &testfinprofil, TReleveBrut &brut)
{
    TDonneesBrutes &mesure = brut.ProfilBrut[numeroprofil].MesuresProfil[numeromesure];
    // For "1250H9000V8550:" these reads store 12.5, 90 and 85.5, and leave the position on the
    // ":".
    mesure.Range = LectureEntierInstrument(donnees, positionliste, distance) / 100.0;
    ++positionliste;
    mesure.HorizontalAngle =
        LectureEntierInstrument(donnees, positionliste, angleHorizontal) / 100.0;
    ++positionliste;
    mesure.VerticalAngle = LectureEntierInstrument(donnees, positionliste, angleVertical) / 100.0;
    switch (donnees[positionliste - 1]) {
    // Another measurement follows: testfinprofil stays false, and the caller calls again with the
    // next slot.
    case 'R':
        if (numeromesure == CapaciteListe)
            ErreurTexteInstrument(positionliste,
                                  QStringLiteral("une 101e mesure commence dans le profil %1 ; un "
                                                 "profil en contient 100 au plus")
                                      .arg(numeroprofil));
        ++positionliste;
        ++numeromesure;
        return;
    case 'F':
        ++positionliste;
        break;
    // Left in place for the loop in MiseEnFormeDonneesBrutes, which ends on it.
    case ':':
        break;
    default:
        sautEnregistrement(donnees, positionliste);
    }
    testfinprofil = true;
}

} // namespace talvex
