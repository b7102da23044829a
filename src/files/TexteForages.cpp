/*
 * Finds the encoding of a file's bytes by trial: they are decoded as UTF-8, then checked with the
 * outcome of that attempt, and read as Windows-1252 only if it failed. The check must come before
 * either return, because a NUL byte is valid UTF-8 and would otherwise pass.
 */
#include "files/TexteForages.h"

#include "format/ErreurConversion.h"
#include "format/Windows1252.h"

#include <QStringDecoder>

namespace talvex
{

namespace
{

[[noreturn]] void PasUnTexte(const QString &raison)
{
    throw ErreurConversion(
        QStringLiteral("Le fichier de forages n'est pas un texte UTF-8 ou Windows-1252 (%1)")
            .arg(raison));
}

int LigneDe(const QByteArray &octets, qsizetype position)
{
    // Counts the line feeds before the position: after two of them, the line is 3.
    return static_cast<int>(QByteArrayView(octets).first(position).count('\n')) + 1;
}

bool MarqueUtf16(const QByteArray &octets)
{
    return octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF");
}

// The bytes Windows-1252 gives no character.
bool IndefiniWindows1252(char octet)
{
    return QByteArrayView("\x81\x8D\x8F\x90\x9D").contains(octet);
}

void VerifieOctets(const QByteArray &octets, bool utf8)
{
    if (MarqueUtf16(octets))
        PasUnTexte(QStringLiteral("il commence par la marque d'un texte UTF-16"));
    const qsizetype nul = octets.indexOf('\0');
    if (nul >= 0)
        PasUnTexte(
            QStringLiteral("octet nul à la ligne %1, comme en UTF-16").arg(LigneDe(octets, nul)));
    // In valid UTF-8 the byte values tested below are ordinary continuation bytes, so they count
    // against Windows-1252 only.
    if (utf8)
        return;
    for (qsizetype k = 0; k < octets.size(); ++k)
        if (IndefiniWindows1252(octets[k]))
            PasUnTexte(QStringLiteral("octet 0x%1 à la ligne %2")
                           .arg(static_cast<unsigned char>(octets[k]), 2, 16, QLatin1Char('0'))
                           .arg(LigneDe(octets, k)));
}

} // namespace

QString TexteForages(const QByteArray &octets)
{
    // Stateless makes a sequence cut off at the end an error instead of being kept for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8(octets);
    VerifieOctets(octets, !utf8.hasError());
    if (utf8.hasError())
        return DepuisWindows1252(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    return texte;
}

} // namespace talvex
