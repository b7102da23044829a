#include "print/PageSyntheseTir.h"

#include "files/TexteControle.h"
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"
#include "print/TexteImprime.h"
#include "tir/ColonnesCharge.h"
#include "tir/TextesTotaux.h"

#include <algorithm>

namespace talvex
{

namespace
{

constexpr double Gauche = 1.5;
constexpr double Milieu = 10.8;
constexpr double Fin = 27.4; // no line starts below
constexpr double HauteurLigne = 0.42;
constexpr int TaillePolice = 9;
constexpr qsizetype LongueurFichier = 85;

// Writes lines down the page and starts a new page when the next one would not fit.
class Redaction
{
public:
    Redaction(Page &page, double y) : page_(page), y_(y) {}

    void titre(const QString &texte)
    {
        place(0.95 + HauteurLigne);
        y_ += 0.25;
        page_.canvas().FontSize(11);
        page_.TextOut(Gauche, y_, texte);
        page_.canvas().FontSize(TaillePolice);
        y_ += 0.6;
    }

    // A box of `lignes` to fill in by hand, kept whole on one page.
    void visa(const QString &titre, const QStringList &lignes)
    {
        const double hauteur = 0.5 + lignes.size() * 2 * HauteurLigne;
        this->titre(titre);
        place(hauteur);
        page_.Cadre(Gauche - 0.2, y_, 19.5, y_ + hauteur, 0.02);
        double y = y_ + 0.25;
        for (const QString &texte : lignes) {
            page_.TextOut(Gauche, y, texte);
            y += 2 * HauteurLigne;
        }
        y_ += hauteur + HauteurLigne;
    }

    void ligne(const QString &gauche, const QString &droite = {})
    {
        place(HauteurLigne);
        page_.TextOut(Gauche, y_, gauche);
        if (!droite.isEmpty())
            page_.TextOut(Milieu, y_, droite);
        y_ += HauteurLigne;
    }

private:
    void place(double hauteur)
    {
        if (y_ + hauteur <= Fin)
            return;
        page_.canvas().NewPage();
        page_.Cadre(1, 1, 20, 28, 0.025);
        page_.Police(Arial, 16, clBlack);
        page_.TextOut(1.5, 1.2, QStringLiteral("Rapport de tir (suite)"));
        page_.canvas().FontSize(TaillePolice);
        y_ = 2.3;
    }

    Page &page_;
    double y_;
};

// A long path keeps its end, which names the file.
QString TexteFichier(const QString &fichier)
{
    if (fichier.isEmpty())
        return QStringLiteral("Fichier : relevé non enregistré");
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
    return QStringLiteral("Tir du : %1   Boutefeu : %2   Produit : %3")
        .arg(ou(TexteDateTir(p.dateTir, f)), ou(p.boutefeu), ou(p.produit));
}

// "Bourrage (m) : 2,5", "(par défaut)" after a value the parameter does not set.
QString TexteParametreEnVigueur(const ParametresTir &p, const DescriptionParametre &d,
                                double valeur, const FormatSettings &f)
{
    QString texte = QStringLiteral("%1 : %2").arg(d.libelle, TexteParametre(valeur, f));
    if (!d.unite.isEmpty())
        texte += QLatin1Char(' ') + d.unite;
    if (!(p.*d.valeur))
        texte += QStringLiteral(" (par défaut)");
    return texte;
}

void Parametres(Redaction &r, const ParametresTir &p, const FormatSettings &f)
{
    QStringList textes;
    for (const DescriptionParametre &d : DescriptionsParametres())
        if (const auto valeur = ValeurEffective(p, d))
            textes << TexteParametreEnVigueur(p, d, *valeur, f);
    r.titre(QStringLiteral("Paramètres du tir"));
    const qsizetype moitie = (textes.size() + 1) / 2;
    for (qsizetype i = 0; i < moitie; ++i)
        r.ligne(textes[i], i + moitie < textes.size() ? textes[i + moitie] : QString());
}

void Front(Redaction &r, const SyntheseTir &s, const FormatSettings &f)
{
    double metres = 0;
    for (const LigneCharge &l : s.plan.trous)
        metres += l.calcul.longueurForee;
    r.titre(QStringLiteral("Front %1").arg(s.front));
    r.ligne(QStringLiteral("Nombre de trous : %1").arg(s.plan.trous.size()),
            QStringLiteral("Métrage foré : %1 m").arg(FloatToStrF(metres, 15, 2, f)));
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
    const auto ligne = std::find_if(controle.begin(), controle.end(), [&l](const LigneControle &c) {
        return c.indexProfil == l.indexProfil;
    });
    if (ligne != controle.end() && ligne->enDefaut() && !alertes.contains(LibelleEtat(ligne->etat)))
        alertes << LibelleEtat(ligne->etat);
    return alertes;
}

void TrousEnAlerte(Redaction &r, const SyntheseTir &s)
{
    r.titre(QStringLiteral("Trous en alerte"));
    bool aucun = true;
    for (const LigneCharge &l : s.plan.trous) {
        const QStringList alertes = Alertes(l, s.controle);
        if (alertes.isEmpty())
            continue;
        aucun = false;
        r.ligne(QStringLiteral("Trou %1 : %2")
                    .arg(l.numeroTrou)
                    .arg(alertes.join(QStringLiteral(", "))));
    }
    if (aucun)
        r.ligne(QStringLiteral("Aucun trou en alerte."));
}

} // namespace

void ImprimeSyntheseTir(Page &page, const SyntheseTir &s, const FormatSettings &f)
{
    page.Cadre(1, 1, 20, 28, 0.025);
    page.Police(Arial, 16, clBlack);
    page.TextOut(1.5, 1.2, QStringLiteral("Rapport de tir"));
    page.canvas().FontSize(10);
    page.TextOut(1.5, 2.1,
                 QStringLiteral("Chantier : %1   Palier : %2   Front : %3")
                     .arg(s.releve.Chantier, s.releve.Palier, IntToStr(s.front)));
    page.TextOut(1.5, 2.6,
                 QStringLiteral("Relevé : %1   Date du relevé : %2")
                     .arg(s.releve.NomReleve, DateToStr(s.releve.Date, f)));
    page.TextOut(1.5, 3.1, TexteFichier(s.fichier));
    page.TextOut(1.5, 3.6, TexteTir(s.parametres, f));
    page.canvas().FontSize(TaillePolice);
    Redaction r(page, 4.0);
    Parametres(r, s.parametres, f);
    Front(r, s, f);
    r.titre(QStringLiteral("Vibrations à l'ouvrage le plus proche"));
    for (const QString &texte : TextesVibration(s.vibration, s.parametres, f))
        r.ligne(texte);
    TrousEnAlerte(r, s);
    const ParametresTir &p = s.parametres;
    r.visa(QStringLiteral("Visa du boutefeu"),
           {QStringLiteral("Nom : ") + p.boutefeu,
            QStringLiteral("Date et heure du tir : ") + TexteDateTir(p.dateTir, f),
            QStringLiteral("Signature :")});
}

} // namespace talvex
