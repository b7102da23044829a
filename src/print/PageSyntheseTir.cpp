/*
 * Lays out the summary of a blast report from results already computed: the survey, parameters,
 * charging plan, burden check and vibration estimate all arrive in SyntheseTir. ImprimeSyntheseTir
 * writes the heading and three lines at fixed heights, then hands the page to a Redaction that
 * runs through the parameters, the front's totals, the vibrations, the alerts and the signature
 * box. The helpers either build a text or write one section, and the sections share the
 * Redaction's current height, so their call order is their order on paper.
 */
#include "print/PageSyntheseTir.h"

#include "files/TexteControle.h"
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"
#include "print/Redaction.h"
#include "print/TexteImprime.h"
#include "tir/ColonnesCharge.h"
#include "tir/TextesTotaux.h"

#include <algorithm>

namespace talvex
{

namespace
{

constexpr int TaillePolice = 9;
constexpr qsizetype LongueurFichier = 85;

// A long path keeps its end, which names the file.
QString TexteFichier(const QString &fichier)
{
    if (fichier.isEmpty())
        return QStringLiteral("Fichier : relevé non enregistré");
    // Up to 85 characters are printed whole; a path of 100 loses its first 15 to the ellipsis.
    return QStringLiteral("Fichier : ") +
           (fichier.size() <= LongueurFichier
                ? fichier
                : QStringLiteral("…") + fichier.right(LongueurFichier));
}

// "03/01/2027 14:30" in the short date format; empty when not given.
QString TexteDateTir(const QDateTime &date, const FormatSettings &f)
{
    return date.isValid() ? date.toString(f.formatDateCourt + QStringLiteral(" HH:mm")) : QString();
}

// When, by whom and with what the blast is fired, as the parameters give it.
QString TexteTir(const ParametresTir &p, const FormatSettings &f)
{
    const auto ou = [](const QString &texte) {
        return texte.isEmpty() ? QStringLiteral("non renseigné") : texte;
    };
    // The three texts go in through a single arg call, so a "%1" typed in a name or product is
    // printed as it is and not replaced in turn.
    return QStringLiteral("Tir du : %1   Boutefeu : %2   Produit : %3")
        .arg(ou(TexteDateTir(p.dateTir, f)), ou(p.boutefeu), ou(p.produit));
}

// "Bourrage (m) : 2,5", "(par défaut)" after a value the parameter does not set.
QString TexteParametreEnVigueur(const ParametresTir &p, const DescriptionParametre &d,
                                double valeur, const FormatSettings &f)
{
    QString texte = QStringLiteral("%1 : %2").arg(d.libelle, TexteValeurParametre(d, valeur, f));
    if (!d.unite.isEmpty())
        texte += QLatin1Char(' ') + d.unite;
    // `valeur` is the value in force, whether set or not; the parameter's own member tells which.
    if (!(p.*d.valeur))
        texte += QStringLiteral(" (par défaut)");
    return texte;
}

void Parametres(Redaction &r, const ParametresTir &p, const FormatSettings &f)
{
    QStringList textes;
    // A parameter without a value in force is left out. One that is not set is listed with its
    // default when it belongs to the Front group, and is otherwise left out too.
    for (const DescriptionParametre &d : DescriptionsParametres())
        if (const auto valeur = ValeurEffective(p, d);
            valeur && (d.groupe == GroupeParametre::Front || p.*d.valeur))
            textes << TexteParametreEnVigueur(p, d, *valeur, f);
    r.titre(QStringLiteral("Paramètres du tir"));
    // Fills the left column first, then the right. Seven texts give four rows: 0 and 4, 1 and 5, 2
    // and 6, then 3 alone, because index 3 + 4 = 7 is past the end.
    const qsizetype moitie = (textes.size() + 1) / 2;
    for (qsizetype i = 0; i < moitie; ++i)
        r.ligne(textes[i], i + moitie < textes.size() ? textes[i + moitie] : QString());
}

// "Nombre de trous : 12", with those behind the front when there are.
QString TexteNombreTrous(const PlanChargement &plan)
{
    // These holes are part of the total, not added to it: 12 holes with 4 behind the front read
    // "12 (dont 4 derrière le front)".
    const auto derriere = std::count_if(plan.trous.begin(), plan.trous.end(),
                                        [](const LigneCharge &l) { return l.derriere(); });
    const QString texte = QStringLiteral("Nombre de trous : %1").arg(plan.trous.size());
    return derriere == 0 ? texte
                         : texte + QStringLiteral(" (dont %1 derrière le front)").arg(derriere);
}

void Front(Redaction &r, const SyntheseTir &s, const FormatSettings &f)
{
    // Sums the drilled length over the plan's holes, those behind the front included.
    double metres = 0;
    for (const LigneCharge &l : s.plan.trous)
        metres += l.calcul.longueurForee;
    r.titre(QStringLiteral("Front %1").arg(s.front));
    r.ligne(TexteNombreTrous(s.plan),
            QStringLiteral("Métrage foré : %1 m").arg(FloatToStrF(metres, 15, 2, f)));
    // Without totals the section ends after the hole count and metres; front() below needs an
    // entry.
    if (s.plan.fronts.empty())
        return;
    const TotauxFront &t = s.plan.fronts.front();
    for (const QString &texte : TextesTotaux(t, f))
        r.ligne(texte);
    r.ligne(TexteDistanceSecurite(t, f));
}

// A hole's alerts: the plan's, then the check's status when the plan does not already say it.
QStringList Alertes(const LigneCharge &l, const std::vector<LigneControle> &controle)
{
    QStringList alertes = LibellesAlertes(l.calcul);
    // A hole behind the front has no burden check of its own.
    if (l.derriere())
        return alertes;
    // The check is matched to the hole by profile index, not by position in the list. A hole with
    // no line in the check keeps just the plan's alerts.
    const auto ligne = std::find_if(controle.begin(), controle.end(), [&l](const LigneControle &c) {
        return c.indexProfil == l.indexProfil;
    });
    // Compared by label, so a fault that both the plan and the check report is printed once.
    if (ligne != controle.end() && ligne->enDefaut() && !alertes.contains(LibelleEtat(ligne->etat)))
        alertes << LibelleEtat(ligne->etat);
    return alertes;
}

void TrousEnAlerte(Redaction &r, const SyntheseTir &s)
{
    r.titre(QStringLiteral("Trous en alerte"));
    // Stays true until a hole is written, so the section says so when there is nothing to list
    // instead of ending at its title.
    bool aucun = true;
    for (const LigneCharge &l : s.plan.trous) {
        const QStringList alertes = Alertes(l, s.controle);
        if (alertes.isEmpty())
            continue;
        aucun = false;
        r.ligne(QStringLiteral("Trou %1 : %2").arg(l.nom(), alertes.join(QStringLiteral(", "))));
    }
    if (aucun)
        r.ligne(QStringLiteral("Aucun trou en alerte."));
}

} // namespace

void ImprimeSyntheseTir(Page &page, const SyntheseTir &s, const FormatSettings &f)
{
    EnTetePageRapport(page, QStringLiteral("Rapport de tir"), s.releve, s.front);
    page.TextOut(1.5, 2.6,
                 QStringLiteral("Relevé : %1   Date du relevé : %2")
                     .arg(s.releve.NomReleve, DateToStr(s.releve.Date, f)));
    page.TextOut(1.5, 3.1, TexteFichier(s.fichier));
    page.TextOut(1.5, 3.6, TexteTir(s.parametres, f));
    // The lines above use the 10 points left by the heading; the Redaction expects 9 to be set
    // before it writes.
    page.canvas().FontSize(TaillePolice);
    Redaction r(page, 4.0, QStringLiteral("Rapport de tir (suite)"));
    Parametres(r, s.parametres, f);
    Front(r, s, f);
    r.titre(QStringLiteral("Vibrations à l'ouvrage le plus proche"));
    for (const QString &texte : TextesVibration(s.vibration, s.parametres, f))
        r.ligne(texte);
    TrousEnAlerte(r, s);
    const ParametresTir &p = s.parametres;
    // A missing name or date is left blank here, to be filled in by hand, where TexteTir prints
    // "non renseigné".
    r.visa(QStringLiteral("Visa du boutefeu"),
           {QStringLiteral("Nom : ") + p.boutefeu,
            QStringLiteral("Date et heure du tir : ") + TexteDateTir(p.dateTir, f),
            QStringLiteral("Signature :")});
}

} // namespace talvex
