/*
 * Reads one integer field of the instrument text byte by byte and words the errors of that parse.
 * LectureEntierInstrument moves the caller's position forward and leaves it on the end marker, so
 * the caller must step past the marker before reading the next field. Errors all leave through
 * ErreurTexteInstrument.
 */
#include "files/EntierInstrument.h"

#include "format/ErreurConversion.h"

#include <cstring>
#include <limits>

namespace talvex
{

namespace
{

// "« R », « F » ou « : »"
QString listeFins(const char *fins)
{
    const int n = static_cast<int>(std::strlen(fins));
    QString liste;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            liste += i == n - 1 ? QStringLiteral(" ou ") : QStringLiteral(", ");
        liste += CaractereInstrument(fins[i]);
    }
    return liste;
}

QString nom(const ChampInstrument &champ)
{
    return QString::fromUtf8(champ.nom);
}

[[noreturn]] void caractereInattendu(const QByteArray &texte, int position,
                                     const ChampInstrument &champ)
{
    const QString attendu = QStringLiteral("un chiffre ou %1 attendu").arg(listeFins(champ.fins));
    // Outside the text there is no byte to quote, so the message speaks of the end of the text
    // instead.
    if (position < 1 || position > texte.size())
        ErreurTexteInstrument(position,
                              QStringLiteral("fin du texte dans %1 ; %2").arg(nom(champ), attendu));
    ErreurTexteInstrument(position,
                          QStringLiteral("%1 dans %2 ; %3")
                              .arg(CaractereInstrument(texte[position - 1]), nom(champ), attendu));
}

[[noreturn]] void depassement(int position, const ChampInstrument &champ)
{
    ErreurTexteInstrument(position,
                          QStringLiteral("%1 dépasse la capacité d'un entier").arg(nom(champ)));
}

bool estChiffre(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString CaractereInstrument(char c)
{
    // Bytes from 0x80 up fail this test whether char is signed or not. The cast below then gives
    // their code as 0 to 255: byte 0xE9 shows as 233, not -23.
    if (c > ' ' && c < 0x7f)
        return QStringLiteral("« %1 »").arg(QLatin1Char(c));
    return QStringLiteral("le caractère de code %1").arg(static_cast<unsigned char>(c));
}

void ErreurTexteInstrument(int position, const QString &detail)
{
    throw ErreurConversion(QStringLiteral("Texte de l'instrument illisible au caractère %1 : %2.")
                               .arg(position)
                               .arg(detail));
}

int LectureEntierInstrument(const QByteArray &texte, int &position, const ChampInstrument &champ)
{
    // 2147483648, one more than the largest int, because the digits are gathered without their
    // sign and "-2147483648" is a valid int.
    constexpr long long limite = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    // Overflow is reported at the start of the field, not at the digit that went too far.
    const int debut = position;
    bool negatif = false;
    bool signe = false;
    int chiffres = 0;
    long long valeur = 0;
    for (;; ++position) {
        // Checked on every turn, since the text may end before any marker, and a starting position
        // below 1 must not be used as an index.
        if (position < 1 || position > texte.size())
            caractereInattendu(texte, position, champ);
        const char c = texte[position - 1];
        if (estChiffre(c)) { // first: nearly every byte of a text is a digit
            valeur = valeur * 10 + (c - '0');
            ++chiffres;
            // Testing after each digit keeps `valeur` small enough that the next multiplication by
            // 10 cannot overflow a long long.
            if (valeur > limite)
                depassement(debut, champ);
        } else if (c == ' ') {
            // Spaces count for nothing even between digits: "1 2" reads as 12.
            continue;
        } else if (c != '\0' && std::strchr(champ.fins, c) != nullptr) {
            // strchr also finds the zero that ends `champ.fins`, hence the test for '\0' above:
            // without it a zero byte in the text would pass for a marker.
            break;
        } else if ((c == '-' || c == '+') && !signe && chiffres == 0) {
            // One sign at most, and before the first digit: "- 12" gives -12, while "--1" is
            // refused.
            signe = true;
            negatif = c == '-';
        } else {
            caractereInattendu(texte, position, champ);
        }
    }
    // Reached with nothing, only spaces or a lone sign before the marker, on which `position` now
    // stands.
    if (chiffres == 0)
        ErreurTexteInstrument(position,
                              QStringLiteral("nombre manquant dans %1 avant %2")
                                  .arg(nom(champ), CaractereInstrument(texte[position - 1])));
    const long long signee = negatif ? -valeur : valeur;
    // Of the values the loop lets through, only +2147483648 fails here.
    if (signee > std::numeric_limits<int>::max())
        depassement(debut, champ);
    return static_cast<int>(signee);
}

} // namespace talvex
