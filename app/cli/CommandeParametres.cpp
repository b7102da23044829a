/*
 * Lists the blast parameters in force with their origins, as an aligned table or as one JSON
 * object. The options and the parameters file are resolved once into a ParametresCommande, and
 * both outputs then walk DescriptionsParametres() over that same result. The origin is worked out
 * in one place as a script word, which the table turns into a phrase, so a new origin has to be
 * handled in both steps.
 */
#include "CommandeParametres.h"

#include "ArgumentsCli.h"
#include "EcritureJson.h"
#include "ParametresTirCli.h"
#include "TableAlignee.h"
#include "model/SaisieParametre.h"

#include <QDir>

#include <cstdio>

namespace talvex
{

namespace
{

// The origin as a script reads it, and as a user does.
const char *CleOrigine(const ParametresCommande &c, const DescriptionParametre &d)
{
    switch (c.origine(d.valeur)) {
    case OrigineParametre::Option:
        return "option";
    case OrigineParametre::Fichier:
        return "fichier";
    case OrigineParametre::NonDefini:
        break;
    }
    // An origin of NonDefini covers two cases: a parameter nobody set may still have an effective
    // value, which makes it a default, and only one without a value is reported as undefined.
    return ValeurEffective(c.parametres, d) ? "defaut" : "non_defini";
}

QString TexteOrigine(const ParametresCommande &c, const DescriptionParametre &d)
{
    const QString cle = QString::fromLatin1(CleOrigine(c, d));
    if (cle == QStringLiteral("fichier"))
        return QStringLiteral("fichier de paramètres");
    if (cle == QStringLiteral("defaut"))
        return QStringLiteral("par défaut");
    // The switch's own name goes into the text, so the user sees which option to change.
    return cle == QStringLiteral("option") ? QStringLiteral("option %1").arg(d.option)
                                           : QStringLiteral("non défini");
}

// Takes no FormatSettings, unlike Table, so the JSON text does not follow --locale: a choice is
// written with the French settings whatever the user asked for.
void Json(const ParametresCommande &c)
{
    EcritureJson json(stdout);
    json.debutObjet();
    json.cle("fichier");
    if (c.fichier.isEmpty())
        json.valeurNulle();
    else
        json.valeur(QDir::toNativeSeparators(c.fichier));
    json.cle("parametres");
    json.debutObjet();
    for (const DescriptionParametre &d : DescriptionsParametres()) {
        json.cle(d.cle);
        json.debutObjet();
        const std::optional<double> v = ValeurEffective(c.parametres, d);
        // A choice by its text, as the file writes it.
        if (v && !d.choix.empty())
            json.champ("valeur", TexteValeurParametre(d, *v, FormatSettings::francais()));
        else
            json.champ("valeur", v);
        json.champ("origine", QString::fromLatin1(CleOrigine(c, d)));
        json.finObjet();
    }
    json.finObjet();
    json.finObjet();
    json.termine();
}

void Table(const ParametresCommande &c, const FormatSettings &f)
{
    std::vector<QStringList> table{
        {QStringLiteral("Paramètre"), QStringLiteral("Valeur"), QStringLiteral("Origine")}};
    for (const DescriptionParametre &d : DescriptionsParametres()) {
        const std::optional<double> v = ValeurEffective(c.parametres, d);
        table.push_back({d.libelleAvecUnite(),
                         v ? TexteValeurParametre(d, *v, f) : QStringLiteral("—"),
                         TexteOrigine(c, d)});
    }
    QString texte = c.fichier.isEmpty() ? QStringLiteral("Aucun fichier de paramètres de tir.\n")
                                        : QStringLiteral("Fichier de paramètres de tir : %1\n")
                                              .arg(QDir::toNativeSeparators(c.fichier));
    texte += TableAlignee(table);
    std::fputs(texte.toUtf8().constData(), stdout);
}

} // namespace

int CommandeParametres(const QStringList &mots)
{
    const ArgumentsCli arguments =
        LectureArguments(mots, OptionsParametres() << QStringLiteral("--locale"), 1,
                         DrapeauxParametres() << QStringLiteral("--json"));
    // The format comes first because ParametresTirCli needs it to read the parameters.
    const FormatSettings f = ReglagesFormat(arguments);
    const ParametresCommande c = ParametresTirCli(arguments, f);
    if (arguments.drapeau(QStringLiteral("--json")))
        Json(c);
    else
        Table(c, f);
    return 0;
}

} // namespace talvex
