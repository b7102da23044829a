/*
 * Adds document information to a finished PDF by appending to it. The last trailer supplies the
 * next object number, the catalogue reference and the previous table's offset; the suffix built
 * from them holds one object, its one-entry table and a trailer linked back by /Prev.
 */
#include "printjob/MetadonneesPdf.h"

#include <QRegularExpression>

namespace talvex
{

namespace
{

// A text string in UTF-16 with its byte-order mark, as hexadecimal: any character, no escape.
QByteArray TextePdf(const QString &texte)
{
    QByteArray octets("\xFE\xFF", 2);
    for (const QChar c : texte) {
        octets.append(static_cast<char>(c.unicode() >> 8));
        octets.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + octets.toHex().toUpper() + '>';
}

} // namespace

QByteArray AvecMetadonnees(const QByteArray &document, const MetadonneesPdf &m)
{
    const qsizetype trailer = document.lastIndexOf("trailer");
    static const QRegularExpression taille(QStringLiteral("/Size (\\d+)"));
    static const QRegularExpression racine(QStringLiteral("/Root (\\d+ \\d+ R)"));
    static const QRegularExpression debut(QStringLiteral("startxref\\s+(\\d+)"));
    const QString fin = trailer < 0 ? QString() : QString::fromLatin1(document.mid(trailer));
    const auto n = taille.match(fin);
    const auto r = racine.match(fin);
    const auto x = debut.match(fin);
    if (!n.hasMatch() || !r.hasMatch() || !x.hasMatch())
        return {};
    // /Size is one above the highest object number, hence the first free one: with /Size 12 the
    // dictionary becomes object 12 and the new /Size is 13.
    const int objet = n.captured(1).toInt();
    QByteArray suite = "\n";
    // Offsets count from the start of the joined file: after 5000 bytes and the line feed, the
    // object begins at 5001.
    const qsizetype place = document.size() + suite.size();
    suite += QByteArray::number(objet) + " 0 obj\n<<\n/Title " + TextePdf(m.titre) + "\n/Author " +
             TextePdf(m.auteur) + "\n/Creator " + TextePdf(m.createur) + "\n/CreationDate (D:" +
             m.creation.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
             "Z)\n>>\nendobj\n";
    const qsizetype table = document.size() + suite.size();
    // A table entry must be exactly 20 bytes, so the offset is padded to ten digits and a space
    // precedes the line feed.
    suite += "xref\n" + QByteArray::number(objet) + " 1\n" +
             QByteArray::number(place).rightJustified(10, '0') + " 00000 n \n";
    suite += "trailer\n<<\n/Size " + QByteArray::number(objet + 1) + "\n/Info " +
             QByteArray::number(objet) + " 0 R\n/Root " + r.captured(1).toLatin1() + "\n/Prev " +
             x.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(table) +
             "\n%%EOF\n";
    return document + suite;
}

} // namespace talvex
