/*
 * Works out the firing sequence of a survey's fronts and prints it as aligned tables or as one
 * JSON object. SequencesDuReleve gives the sequences, whose holes each carry their charges with
 * their delays. Both outputs list those holes, then pass the whole set to EstimeVibration, and the
 * instantaneous charge it finds feeds the air overpressure estimate. The JSON output gives one
 * firing window, from the sequence SequenceDeterminante picks, while the text output gives a
 * charge per delay for each sequence.
 */
#include "CommandeSequence.h"
#include "ContexteCli.h"

#include "ArgumentsCli.h"
#include "EcritureJson.h"
#include "FormatsFichier.h"
#include "JsonVibration.h"
#include "ParametresTirCli.h"
#include "RetardsCli.h"
#include "TableAlignee.h"
#include "format/ErreurConversion.h"
#include "model/MessageFrontSansProfil.h"
#include "tir/TextesSequence.h"

#include <cstdio>

namespace talvex
{

namespace
{

// The delay belongs to the sequenced charge itself, while the weight and the two depths come from
// the deck it fires.
void ChargeJson(EcritureJson &json, const ChargeSequencee &c)
{
    json.debutObjet();
    json.champ("retard", c.retard);
    json.champ("charge", c.etage.charge);
    json.champ("haut", c.etage.haut);
    json.champ("bas", c.etage.bas);
    json.finObjet();
}

void TrouJson(EcritureJson &json, const TrouSequence &t)
{
    json.debutObjet();
    json.champ("front", t.trou.numeroFront);
    json.champ("rangee", t.trou.rangee);
    json.champ("position", t.trou.position);
    json.champ("trou", t.trou.numeroTrou);
    json.champ("x", t.trou.tete.X);
    json.champ("y", t.trou.tete.Y);
    json.champ("z", t.trou.tete.Z);
    json.champ("inclinaison", t.trou.inclinaison);
    json.champ("longueur_foree", t.trou.longueurForee);
    json.cle("charges");
    json.debutTableau();
    for (const ChargeSequencee &c : t.charges)
        ChargeJson(json, c);
    json.finTableau();
    json.finObjet();
}

// s is null when no sequence determines the window. The same keys are still written, with an empty
// "trous_fenetre", so a script can count on finding them.
void FenetreJson(EcritureJson &json, const SequenceTir *s)
{
    json.champ("charge_par_retard",
               s ? std::optional<double>(s->chargeParRetard.charge) : std::nullopt);
    json.champ("debut_fenetre", s ? s->chargeParRetard.debut : std::nullopt);
    json.cle("trous_fenetre");
    json.debutTableau();
    // A null s gives an empty list here, so the loop body, which dereferences s, does not run.
    for (const ChargeDansFenetre &c : s ? s->fenetreMaximale : std::vector<ChargeDansFenetre>{}) {
        // The window holds indexes, not holes: c.trou points into the trous of this same sequence
        // and c.charge into that hole's charges. Pairing them with another sequence would name the
        // wrong hole.
        const TrouSequence &t = s->trous[static_cast<std::size_t>(c.trou)];
        json.debutObjet();
        json.champ("front", t.trou.numeroFront);
        json.champ("rangee", t.trou.rangee);
        json.champ("position", t.trou.position);
        json.champ("trou", t.trou.numeroTrou);
        // Charges are numbered from 1 for the reader, so index 0 is written as 1, while the delay
        // below is looked up with the raw index.
        json.champ("numero_charge", c.charge + 1);
        json.champ("retard", t.charges[static_cast<std::size_t>(c.charge)].retard);
        json.finObjet();
    }
    json.finTableau();
}

void Json(const std::vector<SequenceTir> &sequences, const ParametresTir &p)
{
    EcritureJson json(stdout);
    json.debutObjet();
    json.cle("trous");
    json.debutTableau();
    // The holes of all the sequences go into one flat list, where the "front" field of each hole
    // tells them apart.
    for (const SequenceTir &s : sequences)
        for (const TrouSequence &t : s.trous)
            TrouJson(json, t);
    json.finTableau();
    json.champ("fenetre", p.fenetreEffective());
    FenetreJson(json, SequenceDeterminante(sequences));
    const EstimationVibration v = EstimeVibration(sequences, p);
    json.cle("vibration");
    VibrationJson(json, v);
    json.cle("surpression");
    // Without an instantaneous charge the overpressure is estimated from a charge of 0, so the key
    // is present in both cases.
    SurpressionJson(json, EstimeSurpression(v.chargeInstantanee.value_or(0), p));
    json.finObjet();
    json.termine();
}

void Texte(const std::vector<SequenceTir> &sequences, const ParametresTir &p,
           const FormatSettings &f)
{
    QString texte;
    for (const SequenceTir &s : sequences) {
        // The titles are the first row of each table, so TableAlignee aligns them with the rows
        // that follow.
        std::vector<QStringList> table{TitresSequence()};
        const std::vector<QStringList> lignes = LignesSequence(s, f);
        table.insert(table.end(), lignes.begin(), lignes.end());
        texte += TableAlignee(table) + TexteChargeParRetard(s, f) + QLatin1Char('\n');
    }
    // The charge per delay is each front's line above.
    const EstimationVibration v = EstimeVibration(sequences, p);
    // mid(1) drops the first line of TextesVibration and so relies on the charge per delay staying
    // first there.
    for (const QString &ligne :
         TextesVibration(v, p, f).mid(1) +
             TextesSurpression(EstimeSurpression(v.chargeInstantanee.value_or(0), p), p, f))
        texte += ligne + QLatin1Char('\n');
    std::fputs(texte.toUtf8().constData(), stdout);
}

} // namespace

int CommandeSequence(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        OptionsParametres() << QStringLiteral("--front") << QStringLiteral("--sequence")
                            << QStringLiteral("--from") << QStringLiteral("--hauteur-mire")
                            << QStringLiteral("--locale"),
        1, DrapeauxParametres() << QStringLiteral("--json") << DrapeauxSequence());
    const FormatSettings f = ReglagesFormat(arguments);
    const ParametresTir p = ParametresTirCli(arguments, f).parametres;
    const ParametresCharge charge = ParametresChargeCli(p);
    const auto releve = ReleveDesArguments(arguments, f);
    const int front = NumeroFrontOption(arguments);
    // Only the delays are asked for: this command has no options for tracks or faces, so their
    // readers are not called.
    const std::vector<SequenceTir> sequences = SequencesDuReleve(
        ContexteCli(arguments, *releve, p, f, {false, true, false}), charge, front);
    // A typed --front 0 is refused even if sequences came back. Without --front, an empty result
    // is accepted and printed with no holes.
    if (arguments.options.contains(QStringLiteral("--front")) && (front == 0 || sequences.empty()))
        throw ErreurConversion(MessageFrontSansProfil(front, QStringLiteral("rien n'est calculé")));
    if (arguments.drapeau(QStringLiteral("--json")))
        Json(sequences, p);
    else
        Texte(sequences, p, f);
    return 0;
}

} // namespace talvex
