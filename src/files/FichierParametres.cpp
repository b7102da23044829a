/*
 * Writes the blast parameters as a small JSON document and reads them back. The table from
 * DescriptionsParametres() drives both directions, pairing a key with the member that holds its
 * value: writing walks the table, reading looks up in it the keys it meets. Reading narrows step
 * by step, from syntax to strictness, format name, version and then the values, and the first
 * fault leaves through Refus as an exception. The parameters are gathered in a local object, so a
 * caller gets a complete set or none.
 */
#include "files/FichierParametres.h"

#include "files/ContenuFichier.h"
#include "files/EcritureAtomique.h"
#include "files/JsonStrict.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvex
{

namespace
{

const QString NomFormat = QStringLiteral("talvex-tir");
constexpr int Version = 1;

[[noreturn]] void Refus(const QString &raison)
{
    throw ErreurConversion(QStringLiteral("Fichier de paramètres de tir : %1").arg(raison));
}

// A QJsonDocument holds an array or an object, not a bare value, so the value is wrapped in an
// array and the two brackets are cut off again: "[true]" gives "true". A string is quoted
// directly, without its JSON quotation marks.
QString TexteValeur(const QJsonValue &v)
{
    if (v.isString())
        return CitationEntree(v.toString());
    const QByteArray t = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return CitationEntree(QString::fromUtf8(t.mid(1, t.size() - 2)));
}

const DescriptionParametre *DescriptionCle(const QString &cle)
{
    for (const DescriptionParametre &d : DescriptionsParametres())
        if (cle == QLatin1String(d.cle))
            return &d;
    return nullptr;
}

// A null leaves the parameter unset, just as an absent key does. The value is stored after the
// last test, so a refusal leaves `p` as it was.
void LitValeur(ParametresTir &p, const QString &cle, const QJsonValue &v)
{
    const DescriptionParametre *d = DescriptionCle(cle);
    if (!d)
        Refus(QStringLiteral("clé « %1 » inconnue").arg(CitationEntree(cle)));
    if (v.isNull())
        return;
    if (!v.isDouble())
        Refus(QStringLiteral("« %1 » : « %2 » n'est pas un nombre").arg(cle, TexteValeur(v)));
    const QString refus = RefusParametre(*d, v.toDouble());
    if (!refus.isEmpty())
        Refus(QStringLiteral("« %1 » : « %2 » %3").arg(cle, TexteValeur(v), refus));
    // `->` binds tighter than `.*`: the description gives the member pointer, which is then
    // applied to `p`.
    p.*d->valeur = v.toDouble();
}

} // namespace

// The last suffix alone is replaced: "tir.nord.rel" gives "tir.nord.tir" in the same directory.
QString NomParametresAssocie(const QString &nomReleve)
{
    const QFileInfo info(nomReleve);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".tir"));
}

QByteArray TexteParametres(const ParametresTir &p)
{
    QJsonObject valeurs;
    // Unset parameters are skipped, not written as 0, so that reading the text back leaves them
    // unset too.
    for (const DescriptionParametre &d : DescriptionsParametres())
        if (p.*d.valeur)
            valeurs.insert(QLatin1String(d.cle), *(p.*d.valeur));
    const QJsonObject racine{{QStringLiteral("format"), NomFormat},
                             {QStringLiteral("version"), Version},
                             {QStringLiteral("parametres"), valeurs}};
    return QJsonDocument(racine).toJson(QJsonDocument::Indented);
}

ParametresTir LectureParametres(const QByteArray &texte)
{
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(texte, &erreur);
    if (erreur.error != QJsonParseError::NoError || !document.isObject())
        Refus(QStringLiteral("ce n'est pas un texte JSON lisible (octet %1)").arg(erreur.offset));
    // Works on the raw text because `document` no longer shows a repeated key or how a number was
    // spelled.
    if (const QString defaut = DefautJsonStrict(texte); !defaut.isEmpty())
        Refus(defaut);
    const QJsonObject racine = document.object();
    if (racine.value(QStringLiteral("format")).toString() != NomFormat)
        Refus(QStringLiteral("« format » n'est pas « %1 »").arg(NomFormat));
    const QJsonValue version = racine.value(QStringLiteral("version"));
    // Compared as a double, so 1.5 is refused instead of being cut to 1, and a version given as
    // text is refused as well.
    if (!version.isDouble() || version.toDouble() != Version)
        Refus(QStringLiteral("« version » : « %1 » n'est pas une version connue (%2)")
                  .arg(TexteValeur(version))
                  .arg(Version));
    const QJsonValue valeurs = racine.value(QStringLiteral("parametres"));
    if (!valeurs.isObject())
        Refus(QStringLiteral("« parametres » manque ou n'est pas un objet"));
    ParametresTir p;
    const QJsonObject objet = valeurs.toObject();
    for (auto it = objet.begin(); it != objet.end(); ++it)
        LitValeur(p, it.key(), it.value());
    return p;
}

ParametresTir ChargementParametres(const QString &nomFichier)
{
    return LectureParametres(ContenuFichier(nomFichier));
}

void EnregistrementParametres(const QString &nomFichier, const ParametresTir &p)
{
    EcritureAtomique(nomFichier, TexteParametres(p));
}

} // namespace talvex
