/*
 * Proposes a new placement for each hole of one front, within limits taken from the parameters.
 * The command's short options are first rewritten as ordinary parameter options, so that a single
 * reader handles them all; a copy of the words as typed is kept for the error messages.
 * Contradictory limits are refused before the survey is read. The proposals can then be applied to
 * the survey in memory and saved, and they are written as a table or as JSON in either case.
 */
#include "CommandeConception.h"
#include "ContexteCli.h"

#include "ArgumentsCli.h"
#include "EcritureJson.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "ParametresTirCli.h"
#include "TableAlignee.h"
#include "files/SauvegardeReleve.h"
#include "files/TexteConception.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/LimitesConceptionVides.h"
#include "model/MessageFrontSansProfil.h"
#include "model/SaisieParametre.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace talvex
{

namespace
{

// Returned even when --out has written a survey: some holes in it may then have kept their old
// placement.
constexpr int CodeSansProposition = 2;

const QString OptionBanquette = QStringLiteral("--banquette");
const QString OptionInclinaisons = QStringLiteral("--inclinaisons");
const QString OptionCritere = QStringLiteral("--critere");

// The member pointer identifies the parameter, and its description gives the option's name, so the
// short forms hold no second copy of that name.
QString OptionDe(std::optional<double> ParametresTir::*valeur)
{
    return QString::fromLatin1(DescriptionDe(valeur).option);
}

// "--critere prevue|ecart" is the criterion's option, by the names the command's help gives.
void OptionCritereAbregee(ArgumentsCli &arguments)
{
    if (!arguments.options.contains(OptionCritere))
        return;
    // take removes the short form, leaving only the full option for the code that reads the
    // parameters.
    const QString texte = arguments.options.take(OptionCritere);
    // Case and outer spaces do not matter: " Prevue " becomes "prevue" and then the value
    // "banquette". The error below quotes the text as it was typed.
    const QString mot = texte.trimmed().toLower();
    const QString choix = mot == QStringLiteral("prevue")  ? QStringLiteral("banquette")
                          : mot == QStringLiteral("ecart") ? QStringLiteral("ecart")
                                                           : QString();
    if (choix.isEmpty())
        throw ErreurConversion(QStringLiteral("%1 : '%2' n'est pas l'un de « prevue », « ecart »")
                                   .arg(OptionCritere, CitationEntree(texte)));
    // insert replaces an existing value, so the short form wins when the full option was typed
    // too.
    arguments.options.insert(OptionDe(&ParametresTir::critereConception), choix);
}

// "--banquette B" is the planned burden's option, "--inclinaisons A-B" the two inclination
// limits': they are read as those options, each bound checked under the name typed.
void OptionsAbregees(ArgumentsCli &arguments, const FormatSettings &f)
{
    OptionCritereAbregee(arguments);
    if (arguments.options.contains(OptionBanquette)) {
        const QString texte = arguments.options.take(OptionBanquette);
        // The value read is dropped: the call is there for its check, and the text itself goes on
        // to be read again with the other parameters.
        LectureParametre(DescriptionDe(&ParametresTir::banquettePrevue), texte, f, OptionBanquette);
        arguments.options.insert(OptionDe(&ParametresTir::banquettePrevue), texte);
    }
    if (!arguments.options.contains(OptionInclinaisons))
        return;
    const QString texte = arguments.options.take(OptionInclinaisons);
    // Each hyphen splits: "10-20" gives the bounds "10" and "20", but "-5-20" gives three parts
    // and is refused. This form therefore takes no bound with a minus sign; the two separate
    // options are the way to give one.
    const QStringList bornes = texte.split(QLatin1Char('-'));
    if (bornes.size() != 2 || bornes[0].trimmed().isEmpty() || bornes[1].trimmed().isEmpty())
        throw ErreurConversion(QStringLiteral("%1 : '%2' n'est pas de la forme A-B")
                                   .arg(OptionInclinaisons, CitationEntree(texte)));
    // In the order of the bounds, the minimum first: the loop below pairs them by index.
    std::optional<double> ParametresTir::*const limites[] = {&ParametresTir::inclinaisonMinimale,
                                                             &ParametresTir::inclinaisonMaximale};
    for (int k = 0; k < 2; ++k) {
        LectureParametre(DescriptionDe(limites[k]), bornes[k], f, OptionInclinaisons);
        arguments.options.insert(OptionDe(limites[k]), bornes[k]);
    }
}

// A limit as the user gave it: the option typed (the short form when that was it), the key
// of the parameters file, or the option that would set it.
NomParametre NomsDonnes(const ArgumentsCli &arguments, const ParametresCommande &parametres)
{
    // Read from the words as typed, since OptionsAbregees takes the short forms out of the
    // arguments it is given.
    const bool banquette = arguments.options.contains(OptionBanquette);
    const bool inclinaisons = arguments.options.contains(OptionInclinaisons);
    // Everything is captured by copy, so the function returned stays valid after the arguments of
    // this call are gone.
    return [=](const DescriptionParametre &d) {
        if (parametres.origine(d.valeur) == OrigineParametre::Fichier)
            return QStringLiteral("« %1 » de %2")
                .arg(QString::fromLatin1(d.cle), QFileInfo(parametres.fichier).fileName());
        if (banquette && d.valeur == &ParametresTir::banquettePrevue)
            return OptionBanquette;
        // One option sets two limits, so the message says which half is meant: for "--inclinaisons
        // 10-20", the minimum is « début de --inclinaisons ».
        if (inclinaisons && d.valeur == &ParametresTir::inclinaisonMinimale)
            return QStringLiteral("début de ") + OptionInclinaisons;
        if (inclinaisons && d.valeur == &ParametresTir::inclinaisonMaximale)
            return QStringLiteral("fin de ") + OptionInclinaisons;
        return QString::fromLatin1(d.option);
    };
}

// Writes into the object already open, without opening one. EcritJson uses it twice with the same
// keys, so the proposal needs an object of its own or its figures would collide with the present
// ones.
void Placement(EcritureJson &json, const PlacementTrou &p)
{
    json.champ("recul", p.recul);
    json.champ("inclinaison", p.inclinaison);
    json.champ("longueur_foree", p.longueurForee);
    json.champ("banquette_min_3d", p.banquetteMin3D);
    json.champ("banquette_max", p.banquetteMax);
}

void EcritJson(const std::vector<ConceptionTrou> &trous)
{
    EcritureJson json(stdout);
    json.debutObjet();
    json.cle("trous");
    json.debutTableau();
    for (const ConceptionTrou &t : trous) {
        json.debutObjet();
        json.champ("front", t.numeroFront);
        json.champ("trou", t.numeroTrou);
        Placement(json, t.actuel);
        json.cle("proposition");
        // The key is there for each hole, with null when nothing could be proposed.
        if (t.proposition) {
            json.debutObjet();
            Placement(json, *t.proposition);
            json.finObjet();
        } else {
            json.valeurNulle();
        }
        // The counterpart of the proposal: null when there is one, the reason when there is none.
        json.champ("raison",
                   t.proposition ? std::nullopt : std::optional<QString>(TexteRaison(t.raison)));
        json.finObjet();
    }
    json.finTableau();
    json.finObjet();
    json.termine();
}

void EcritTable(const std::vector<ConceptionTrou> &trous, const FormatSettings &f)
{
    std::vector<QStringList> table{TitresConception()};
    for (const ConceptionTrou &t : trous)
        table.push_back(CellulesConception(t, f));
    std::fputs(TableAlignee(table).toUtf8().constData(), stdout);
}

} // namespace

int CommandeConception(const QStringList &mots)
{
    // Not const, as the short options are rewritten in place further down.
    ArgumentsCli arguments = LectureArguments(
        mots,
        OptionsParametres() << OptionBanquette << OptionInclinaisons << OptionCritere
                            << QStringLiteral("--front") << QStringLiteral("--out")
                            << QStringLiteral("--forages") << QStringLiteral("--from")
                            << QStringLiteral("--hauteur-mire") << QStringLiteral("--locale")
                            << OptionsFace(),
        1, DrapeauxParametres() << QStringLiteral("--json") << DrapeauxForages() << DrapeauxFace());
    const QString texteFront = arguments.option(QStringLiteral("--front"));
    if (texteFront.isEmpty())
        throw ErreurConversion(QStringLiteral("il faut --front et sa valeur"));
    const int front = StrToInt(texteFront);
    const FormatSettings f = ReglagesFormat(arguments);
    // Must be copied before the next line, which removes the short options that NomsDonnes looks
    // for.
    const ArgumentsCli tapes = arguments;
    OptionsAbregees(arguments, f);
    const ParametresCommande parametres = ParametresTirCli(arguments, f);
    // An empty text means that the limits can be used; otherwise it is the message to throw.
    const QString vides =
        LimitesConceptionVides(parametres.parametres, NomsDonnes(tapes, parametres));
    if (!vides.isEmpty())
        throw ErreurConversion(vides);
    const LimitesConception limites = LimitesConceptionDe(parametres.parametres);
    const auto releve = ReleveDesArguments(arguments, f);
    const std::vector<ConceptionTrou> trous = ConceptionFront(
        ContexteCli(arguments, *releve, parametres.parametres, f, {true, false, true}), front,
        limites);
    // Stops here before --out, so a front without holes does not produce a survey file.
    if (trous.empty())
        throw ErreurConversion(MessageFrontSansProfil(front, QStringLiteral("rien n'est calculé")));
    const QString sortie = arguments.option(QStringLiteral("--out"));
    if (!sortie.isEmpty()) {
        // indexProfil points into this survey's ProfilTrous, which must not be reordered or
        // resized between the computation and this loop. A hole without a proposal is saved as it
        // was read.
        for (const ConceptionTrou &t : trous)
            if (t.proposition)
                AppliquePlacement(releve->ProfilTrous[t.indexProfil], *t.proposition);
        SauvegardeReleve(*releve, sortie, f);
    }
    if (arguments.drapeau(QStringLiteral("--json")))
        EcritJson(trous);
    else
        EcritTable(trous, f);
    const bool sansProposition = std::any_of(
        trous.begin(), trous.end(), [](const ConceptionTrou &t) { return !t.proposition; });
    return sansProposition ? CodeSansProposition : 0;
}

} // namespace talvex
