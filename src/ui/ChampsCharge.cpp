#include "ui/ChampsCharge.h"

#include "format/ErreurConversion.h"

namespace talvex
{

namespace
{

constexpr double DiametreInitial = 115;
constexpr double DensiteInitiale = 1.2;

} // namespace

const std::vector<ChampCharge> &ChampsCharge()
{
    static const std::vector<ChampCharge> champs = {
        {"EdtDiametre", QStringLiteral("Diamètre (mm)"), &ParametresCharge::diametre, true, false},
        {"EdtDensite", QStringLiteral("Densité de l'explosif (g/cm³)"), &ParametresCharge::densite,
         true, false},
        {"EdtBourrage", QStringLiteral("Bourrage (m)"), &ParametresCharge::bourrage, false, false},
        {"EdtDensiteRoche", QStringLiteral("Densité de la roche (t/m³)"),
         &ParametresCharge::densiteRoche, false, false},
        {"EdtK", QStringLiteral("Constante k"), &ParametresCharge::k, false, false},
        {"EdtSecurite", QStringLiteral("Facteur de sécurité"), &ParametresCharge::securite, false,
         false},
        {"EdtSeuil", QStringLiteral("Banquette minimale admise (m)"), &ParametresCharge::seuil,
         false, true},
    };
    return champs;
}

ParametresCharge LectureChampsCharge(const QStringList &textes, const FormatSettings &f)
{
    const std::vector<ChampCharge> &champs = ChampsCharge();
    std::vector<double> valeurs(champs.size(), 0);
    for (size_t k = 0; k < champs.size(); ++k) {
        const QString &texte = textes.at(static_cast<qsizetype>(k));
        if (texte.trimmed().isEmpty() && champs[k].requis)
            throw ErreurConversion(
                QStringLiteral("%1 : une valeur est nécessaire").arg(champs[k].libelle));
        if (!texte.trimmed().isEmpty())
            valeurs[k] = LectureParametreCharge(champs[k].libelle, texte, f, champs[k].zeroAdmis);
    }
    ParametresCharge p = ParametresParDefaut(valeurs[0], valeurs[1]);
    for (size_t k = 2; k < champs.size(); ++k)
        if (!textes.at(static_cast<qsizetype>(k)).trimmed().isEmpty())
            p.*champs[k].valeur = valeurs[k];
    return p;
}

QStringList TextesChargeInitiaux(const FormatSettings &f)
{
    const ParametresCharge p = ParametresParDefaut(DiametreInitial, DensiteInitiale);
    QStringList textes;
    for (const ChampCharge &c : ChampsCharge()) {
        const bool vingtCinqDiametres =
            c.valeur == &ParametresCharge::bourrage || c.valeur == &ParametresCharge::seuil;
        textes << (vingtCinqDiametres ? QString() : TexteParametre(p.*c.valeur, f));
    }
    return textes;
}

} // namespace talvex
