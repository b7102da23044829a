/*
 * Turns a computed sequence into French text: a table with one row per deck, and a sentence naming
 * the decks of the window with the largest charge. Nothing is recalculated here beyond the
 * window's end. SequenceDeterminante picks one front out of several, and its result can go to
 * TexteChargeParRetard once checked for null.
 */
#include "tir/TextesSequence.h"

#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"

namespace talvex
{

namespace
{

QString Nombre(double v, int decimales, const FormatSettings &f)
{
    return FloatToStrF(v, 15, decimales, f);
}

} // namespace

QString NomTrouSequence(const TrouTir &t)
{
    return t.derriere() ? NomTrouRangee(t.numeroFront, t.rangee, t.position)
                        : QString::number(t.numeroTrou);
}

QStringList TitresSequence()
{
    return {
        QStringLiteral("Front"),   QStringLiteral("Rangée"),      QStringLiteral("Position"),
        QStringLiteral("Trou"),    QStringLiteral("Charge"),      QStringLiteral("Haut (m)"),
        QStringLiteral("Bas (m)"), QStringLiteral("Charge (kg)"), QStringLiteral("Retard (ms)")};
}

std::vector<QStringList> LignesSequence(const SequenceTir &s, const FormatSettings &f)
{
    std::vector<QStringList> lignes;
    for (const TrouSequence &t : s.trous)
        for (std::size_t d = 0; d < t.charges.size(); ++d) {
            const ChargeSequencee &c = t.charges[d];
            // These nine cells must stay in the order of TitresSequence. The asterisk marks a hole
            // whose time was imposed, and it lands on each of its decks.
            lignes.push_back({QString::number(t.trou.numeroFront), QString::number(t.trou.rangee),
                              QString::number(t.trou.position), NomTrouSequence(t.trou),
                              QString::number(d + 1), Nombre(c.etage.haut, 2, f),
                              Nombre(c.etage.bas, 2, f), Nombre(c.etage.charge, 1, f),
                              TexteParametre(c.retard, f) +
                                  (t.retardImpose ? QStringLiteral(" *") : QString())});
        }
    return lignes;
}

QString TexteChargeParRetard(const SequenceTir &s, const FormatSettings &f)
{
    if (!s.chargeParRetard.debut)
        return QStringLiteral("Charge par retard : aucun trou");
    QStringList trous;
    // The entries hold zero-based indices into s.trous, so fenetreMaximale must come from this
    // same sequence. A hole with two decks in the window is named twice.
    for (const ChargeDansFenetre &c : s.fenetreMaximale)
        trous << QStringLiteral("%1 (charge %2)")
                     .arg(NomTrouSequence(s.trous[static_cast<std::size_t>(c.trou)].trou))
                     .arg(c.charge + 1);
    const double debut = *s.chargeParRetard.debut;
    return QStringLiteral("Charge par retard : %1 kg de %2 à %3 ms (fenêtre de %4 ms) : %5 %6")
        .arg(Nombre(s.chargeParRetard.charge, 1, f), TexteParametre(debut, f),
             TexteParametre(debut + s.fenetre, f), TexteParametre(s.fenetre, f),
             trous.size() > 1 ? QStringLiteral("trous") : QStringLiteral("trou"),
             trous.join(QStringLiteral(", ")));
}

const SequenceTir *SequenceDeterminante(const std::vector<SequenceTir> &sequences)
{
    // The strict comparison keeps the first of equal charges. The pointer aims into the caller's
    // vector and lasts no longer than its elements.
    const SequenceTir *plus = nullptr;
    for (const SequenceTir &s : sequences)
        if (s.chargeParRetard.debut &&
            (!plus || s.chargeParRetard.charge > plus->chargeParRetard.charge))
            plus = &s;
    return plus;
}

} // namespace talvex
