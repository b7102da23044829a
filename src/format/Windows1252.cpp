/*
 * Converts between Windows-1252 bytes and Unicode through one table for 0x80 to 0x9F, the other
 * bytes being equal to their code point. Writing and the search for unwritable characters both use
 * versOctet, so they agree.
 */
#include "format/Windows1252.h"

#include <array>

namespace talvex
{

namespace
{

// Indexed by byte minus 0x80. The five undefined bytes map to themselves, so 0x81 survives a round
// trip.
constexpr std::array<char16_t, 32> plage80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t versUnicode(unsigned char octet)
{
    return (octet >= 0x80 && octet < 0xA0) ? plage80[octet - 0x80] : char16_t(octet);
}

constexpr char Inconnu = '?';

char versOctet(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (size_t i = 0; i < plage80.size(); ++i)
        if (plage80[i] == c)
            return static_cast<char>(0x80 + i);
    return Inconnu;
}

} // namespace

QString DepuisWindows1252(QByteArrayView octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < octets.size(); ++i)
        texte[i] = QChar(versUnicode(static_cast<unsigned char>(octets[i])));
    return texte;
}

QByteArray VersWindows1252(const QString &texte)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    // Works on UTF-16 units: a character beyond U+FFFF becomes two question marks.
    for (qsizetype i = 0; i < texte.size(); ++i)
        octets[i] = versOctet(texte[i].unicode());
    return octets;
}

QStringList HorsWindows1252(const QString &texte)
{
    QStringList hors;
    // Whole code points, so a surrogate pair is reported as one character.
    for (char32_t c : texte.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        // A typed "?" also converts to Inconnu and must not be reported.
        if (versOctet(c) == Inconnu && c != U'?' && !hors.contains(caractere))
            hors << caractere;
    }
    return hors;
}

} // namespace talvex
