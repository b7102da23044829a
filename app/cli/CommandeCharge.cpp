/*
 * Computes the charging plan of a survey's holes and writes it as aligned text, as JSON or as a
 * CSV file. The options give the parameters, these and the survey give the firing context, and the
 * plan drawn from that context feeds whichever output was asked for. The JSON adds a vibration
 * estimate, made from the firing sequences of the same context and front. Refusals leave as
 * ErreurConversion before the plan is written, while faults within the plan only change the exit
 * code.
 */
#include "CommandeCharge.h"
#include "ContexteCli.h"

#include "ArgumentsCli.h"
#include "EcritureJson.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "JsonVibration.h"
#include "ParametresTirCli.h"
#include "RetardsCli.h"
#include "TableAlignee.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "model/MessageFrontSansProfil.h"
#include "rapports/ExportPlanCsv.h"
#include "tir/ColonnesCharge.h"
#include "tir/TextesTotaux.h"
#include "tir/Vibration.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace talvex
{

namespace
{

// Returned once the output is written, so that a caller gets both the plan and the verdict on it.
constexpr int CodeDefaut = 2;

void EcritSortie(std::string_view texte)
{
    // A string_view need not end in a zero byte, so the length is passed along instead of relying
    // on fputs.
    std::fwrite(texte.data(), 1, texte.size(), stdout);
}

// The figures follow ColonnesCharge, so a column added there appears here without a change. Its
// key must differ from the ones written by hand here, or the object would hold the same key twice.
void TrouJson(EcritureJson &json, const LigneCharge &l)
{
    json.debutObjet();
    json.champ("front", l.numeroFront);
    json.champ("trou", l.numeroTrou);
    // Only behind the front, so that a blast of one row reads as it always has.
    if (l.derriere()) {
        json.champ("rangee", l.rangee);
        json.champ("position", l.position);
    }
    for (const ColonneCharge &c : ColonnesCharge())
        json.champ(c.cleJson, c.valeur(l.calcul));
    // The array is opened even for a hole without alerts, so a reader finds the key each time,
    // with an empty list.
    json.cle("alertes");
    json.debutTableau();
    for (const QString &alerte : LibellesAlertes(l.calcul))
        json.valeur(alerte);
    json.finTableau();
    json.finObjet();
}

// No FormatSettings comes in: unlike the same totals in PlanTexte, these do not follow --locale.
void FrontJson(EcritureJson &json, const TotauxFront &t)
{
    json.debutObjet();
    json.champ("front", t.numeroFront);
    json.champ("charge_totale", t.chargeTotale);
    json.champ("volume_total", t.volumeTotal);
    json.champ("consommation", t.consommation);
    json.champ("distance_securite", t.distanceSecurite);
    json.finObjet();
}

// The vibration from the largest charge per delay of the fronts listed: the front asked for,
// or every front.
std::string PlanJson(const PlanChargement &plan, const std::vector<SequenceTir> &sequences,
                     const ParametresTir &p)
{
    // The size passed grows with the plan: 10 holes give 4096 + 10 × 1024 = 14336.
    EcritureJson json(4096 + plan.trous.size() * 1024);
    json.debutObjet();
    json.cle("trous");
    json.debutTableau();
    for (const LigneCharge &l : plan.trous)
        TrouJson(json, l);
    json.finTableau();
    json.cle("fronts");
    json.debutTableau();
    for (const TotauxFront &t : plan.fronts)
        FrontJson(json, t);
    json.finTableau();
    json.cle("vibration");
    VibrationJson(json, EstimeVibration(sequences, p));
    json.finObjet();
    return json.termine();
}

QString PlanTexte(const PlanChargement &plan, const FormatSettings &f)
{
    // One list gives both the titles and the cells, which keeps them in step: a row is Front,
    // Trou, these columns in order, then Alertes.
    const std::vector<ColonneCharge> colonnes = ColonnesPlan();
    QStringList titres{QStringLiteral("Front"), QStringLiteral("Trou")};
    for (const ColonneCharge &c : colonnes)
        titres << c.titre;
    std::vector<QStringList> table{titres << QStringLiteral("Alertes")};
    for (const LigneCharge &l : plan.trous) {
        QStringList cellules{IntToStr(l.numeroFront), l.nom()};
        for (const ColonneCharge &c : colonnes)
            cellules << TexteFigure(c, l.calcul, f);
        table.push_back(cellules << LibellesAlertes(l.calcul).join(QStringLiteral(", ")));
    }
    QString texte = TableAlignee(table);
    // The totals come after the table, one line per front, with the safety distance appended last
    // to the list TextesTotaux returns.
    for (const TotauxFront &t : plan.fronts)
        texte += QStringLiteral("Front %1 : ").arg(t.numeroFront) +
                 (TextesTotaux(t, f) << TexteDistanceSecurite(t, f)).join(QStringLiteral(", ")) +
                 QLatin1Char('\n');
    return texte;
}

// The plan of the front asked for, or of every front; a front that no profile carries
// (0 is the number of free slots) is refused rather than given an empty plan.
PlanChargement Plan(const ArgumentsCli &arguments, const ContexteTir &contexte)
{
    const ParametresCharge p = ParametresChargeCli(contexte.parametres());
    const QString texte = arguments.option(QStringLiteral("--front"));
    const int front = NumeroFrontOption(arguments);
    PlanChargement plan = CalculPlanChargement(contexte, p, front);
    // The typed text tells whether a front was asked for, as the number alone could not: "--front
    // 0" is refused even when the plan has holes, while an empty plan passes when no front was
    // given.
    if (!texte.isEmpty() && (front == 0 || plan.trous.empty()))
        throw ErreurConversion(MessageFrontSansProfil(front, QStringLiteral("rien n'est calculé")));
    return plan;
}

} // namespace

int CommandeCharge(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        OptionsParametres() << QStringLiteral("--front") << QStringLiteral("--forages")
                            << QStringLiteral("--csv") << QStringLiteral("--from")
                            << QStringLiteral("--sequence") << QStringLiteral("--hauteur-mire")
                            << QStringLiteral("--locale") << OptionsFace(),
        1,
        DrapeauxParametres() << QStringLiteral("--json") << DrapeauxForages() << DrapeauxSequence()
                             << DrapeauxFace());
    const bool json = arguments.drapeau(QStringLiteral("--json"));
    const QString csv = arguments.option(QStringLiteral("--csv"));
    // Tested before the survey is read, so a refused pair of options costs no computation. An
    // empty --csv counts as not given.
    if (json && !csv.isEmpty())
        throw ErreurConversion(QStringLiteral("--json et --csv s'excluent"));
    const FormatSettings f = ReglagesFormat(arguments);
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    const auto releve = ReleveDesArguments(arguments, f);
    // The firing times are read for the JSON alone, which gives the sequence.
    const ContexteTir contexte = ContexteCli(arguments, *releve, parametres, f, {true, json, true});
    const PlanChargement plan = Plan(arguments, contexte);
    // The whole JSON text is built before the first byte goes out, so an exception from the
    // sequences or the vibration leaves no truncated object on the output.
    if (json)
        EcritSortie(PlanJson(plan,
                             SequencesDuReleve(contexte, ParametresChargeCli(parametres),
                                               NumeroFrontOption(arguments)),
                             parametres));
    else if (!csv.isEmpty())
        ExportPlanCsv(csv, plan, f);
    else
        EcritSortie(PlanTexte(plan, f).toUtf8().toStdString());
    return plan.enDefaut() ? CodeDefaut : 0;
}

} // namespace talvex
