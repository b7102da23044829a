/*
 * Words the results of the burden check for display: titles, units and cells of the main table,
 * two further columns for the distance to the scan, and a one-line warning. Titles, units and
 * cells are separate lists matched by position alone, so a column added to one must be added at
 * the same place in the others. Lengths go through TexteMetres, which leaves an absent value
 * blank.
 */
#include "files/TexteControle.h"

#include "format/NombreTexte.h"

namespace talvex
{

QString LibelleEtat(EtatBanquette etat)
{
    switch (etat) {
    case EtatBanquette::Conforme:
        return QStringLiteral("Conforme");
    case EtatBanquette::BanquetteFaible:
        return QStringLiteral("Banquette faible");
    case EtatBanquette::HorsMassif:
        return QStringLiteral("Trou hors du massif");
    case EtatBanquette::NonCalculable:
        return QStringLiteral("Non calculable");
    case EtatBanquette::NonCouverte:
        return QStringLiteral("Face non couverte par le scan");
    case EtatBanquette::SansMinimum:
        // SansMinimum leaves the switch to share the final return, which also serves a value
        // outside the enumeration.
        break;
    }
    return QStringLiteral("Sans minimum");
}

QString LibelleFore(bool mesure)
{
    return mesure ? QStringLiteral("mesuré") : QStringLiteral("prévu");
}

QString TexteMetres(std::optional<double> valeur, const FormatSettings &f)
{
    // Centimetres, as the instrument measures; precision wide enough never to switch
    // to the scientific form for a length of a quarry.
    return valeur ? FloatToStrF(*valeur, 15, 2, f) : QString();
}

QStringList TitresControle()
{
    return {QStringLiteral("Front"),
            QStringLiteral("Trou"),
            QStringLiteral("Banquette moyenne"),
            QStringLiteral("Banquette minimale"),
            QStringLiteral("Profondeur du minimum"),
            QStringLiteral("Banquette au pied"),
            QStringLiteral("Banquette min. 3D"),
            QStringLiteral("Profondeur 3D"),
            QStringLiteral("Foré"),
            QStringLiteral("État")};
}

QStringList UnitesControle()
{
    const QString m = QStringLiteral("m");
    // Ten entries, one per title: two numbers, six lengths, then the drilling and the status,
    // which have no unit.
    return {QString(), QString(), m, m, m, m, m, m, QString(), QString()};
}

QStringList CellulesControle(const LigneControle &ligne, const FormatSettings &f)
{
    // Each minimum is one optional holding both a burden and its depth, so the two cells are
    // filled or blank together.
    const auto &m = ligne.minimum;
    const auto &m3 = ligne.minimum3D;
    return {IntToStr(ligne.numeroFront),
            IntToStr(ligne.numeroTrou),
            TexteMetres(ligne.banquetteMoyenne, f),
            TexteMetres(m ? std::optional(m->banquette) : std::nullopt, f),
            TexteMetres(m ? std::optional(m->profondeur) : std::nullopt, f),
            TexteMetres(ligne.banquettePied, f),
            TexteMetres(m3 ? std::optional(m3->banquette) : std::nullopt, f),
            TexteMetres(m3 ? std::optional(m3->profondeur) : std::nullopt, f),
            LibelleFore(ligne.foreMesure),
            LibelleEtat(ligne.etat)};
}

QStringList TitresEcartScan()
{
    return {QStringLiteral("Écart au scan médian"), QStringLiteral("Écart au scan max.")};
}

QStringList CellulesEcartScan(const LigneControle &ligne, const FormatSettings &f)
{
    // One optional holds both distances: a hole not compared with a scan still gives two cells,
    // which keeps the row aligned.
    const auto &e = ligne.ecartScan;
    return {TexteMetres(e ? std::optional(e->mediane) : std::nullopt, f),
            TexteMetres(e ? std::optional(e->max) : std::nullopt, f)};
}

QString AlerteEcartScan(const std::vector<LigneControle> &lignes, const FormatSettings &f)
{
    QStringList trous;
    // The comparison is strict and looks at the median only: a median equal to EcartScanAlerte, or
    // a large maximum alone, raises nothing. Hole 4 of front 2 is listed as "4 (front 2)".
    for (const LigneControle &l : lignes)
        if (l.ecartScan && l.ecartScan->mediane > EcartScanAlerte)
            trous << QStringLiteral("%1 (front %2)").arg(l.numeroTrou).arg(l.numeroFront);
    if (trous.isEmpty())
        return {};
    // The threshold is printed from the constant used in the test, with one decimal; a finer value
    // would show rounded.
    return QStringLiteral("Attention : le profil s'écarte du scan de plus de %1 m en médiane "
                          "pour le(s) trou(s) %2 ; vérifiez la géoréférence et la date du scan.")
        .arg(FloatToStrF(EcartScanAlerte, 15, 1, f), trous.join(QStringLiteral(", ")));
}

} // namespace talvex
