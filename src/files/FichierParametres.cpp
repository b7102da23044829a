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

// The holes fired together of the first files: the charge per delay now comes from the
// firing sequence, so the key is read and its value left aside.
const QString CleRetiree = QStringLiteral("trous_par_retard");

void LitChoix(ParametresTir &p, const DescriptionParametre &d, const QString &cle,
              const QJsonValue &v)
{
    for (std::size_t i = 0; i < d.choix.size(); ++i)
        if (v.isString() && v.toString() == QLatin1String(d.choix[i])) {
            p.*d.valeur = static_cast<double>(i);
            return;
        }
    Refus(QStringLiteral("« %1 » : « %2 » n'est pas %3").arg(cle, TexteValeur(v), TexteDomaine(d)));
}

// The blast's texts, beside the numbers of the table.
const QString CleDateTir = QStringLiteral("date_tir");
const QString CleBoutefeu = QStringLiteral("boutefeu");
const QString CleProduit = QStringLiteral("produit_explosif");
const QString FormatDateTir = QStringLiteral("yyyy-MM-ddTHH:mm");

QString LitTexte(const QString &cle, const QJsonValue &v)
{
    if (!v.isString())
        Refus(QStringLiteral("« %1 » : « %2 » n'est pas un texte").arg(cle, TexteValeur(v)));
    if (const QString refus = RefusTexteTir(v.toString()); !refus.isEmpty())
        Refus(QStringLiteral("« %1 » : %2").arg(cle, refus));
    return v.toString();
}

// True when `cle` is one of the blast's texts, then read into `p`.
bool LitTexteTir(ParametresTir &p, const QString &cle, const QJsonValue &v)
{
    if (cle == CleBoutefeu)
        p.boutefeu = LitTexte(cle, v);
    else if (cle == CleProduit)
        p.produit = LitTexte(cle, v);
    else if (cle == CleDateTir) {
        p.dateTir = QDateTime::fromString(LitTexte(cle, v), FormatDateTir);
        if (!p.dateTir.isValid())
            Refus(QStringLiteral("« %1 » : « %2 » n'est pas une date et heure AAAA-MM-JJTHH:MM")
                      .arg(cle, TexteValeur(v)));
    } else
        return false;
    return true;
}

void LitValeur(ParametresTir &p, const QString &cle, const QJsonValue &v)
{
    if (cle == CleRetiree || LitTexteTir(p, cle, v))
        return;
    const DescriptionParametre *d = DescriptionCle(cle);
    if (!d)
        Refus(QStringLiteral("clé « %1 » inconnue").arg(CitationEntree(cle)));
    if (v.isNull())
        return;
    if (!d->choix.empty())
        return LitChoix(p, *d, cle, v);
    if (!v.isDouble())
        Refus(QStringLiteral("« %1 » : « %2 » n'est pas un nombre").arg(cle, TexteValeur(v)));
    const QString refus = RefusParametre(*d, v.toDouble());
    if (!refus.isEmpty())
        Refus(QStringLiteral("« %1 » : « %2 » %3").arg(cle, TexteValeur(v), refus));
    p.*d->valeur = v.toDouble();
}

} // namespace

QString NomParametresAssocie(const QString &nomReleve)
{
    const QFileInfo info(nomReleve);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".tir"));
}

QByteArray TexteParametres(const ParametresTir &p)
{
    QJsonObject valeurs;
    for (const DescriptionParametre &d : DescriptionsParametres())
        if (const std::optional<double> v = p.*d.valeur; v && !d.choix.empty())
            valeurs.insert(QLatin1String(d.cle),
                           QLatin1String(d.choix.at(static_cast<std::size_t>(*v))));
        else if (v)
            valeurs.insert(QLatin1String(d.cle), *v);
    if (p.dateTir.isValid())
        valeurs.insert(CleDateTir, p.dateTir.toString(FormatDateTir));
    if (!p.boutefeu.isEmpty())
        valeurs.insert(CleBoutefeu, p.boutefeu);
    if (!p.produit.isEmpty())
        valeurs.insert(CleProduit, p.produit);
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
    if (const QString defaut = DefautJsonStrict(texte); !defaut.isEmpty())
        Refus(defaut);
    const QJsonObject racine = document.object();
    if (racine.value(QStringLiteral("format")).toString() != NomFormat)
        Refus(QStringLiteral("« format » n'est pas « %1 »").arg(NomFormat));
    const QJsonValue version = racine.value(QStringLiteral("version"));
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
