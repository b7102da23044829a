#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace talvex
{

// What a filed PDF says of itself; Qt's PDF output writes no author.
struct MetadonneesPdf {
    QString titre;
    QString auteur;
    QString createur;
    QDateTime creation;
};

// The PDF `document` (as Qt writes it: a cross-reference table and its trailer) followed by an
// incremental update whose information dictionary holds `m`: readers take the last one, and the
// document before it stays byte for byte. An empty result when the trailer cannot be read.
QByteArray AvecMetadonnees(const QByteArray &document, const MetadonneesPdf &m);

} // namespace talvex
