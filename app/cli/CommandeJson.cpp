#include "CommandeJson.h"

#include "ArgumentsCli.h"
#include "EcritureJson.h"
#include "FormatsFichier.h"
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

#include <cstdio>
#include <memory>

namespace talvex
{

namespace
{

void champ(EcritureJson &json, const char *nom, double v)
{
    json.cle(nom);
    json.valeur(v);
}

void champ(EcritureJson &json, const char *nom, int v)
{
    json.cle(nom);
    json.valeur(v);
}

void champ(EcritureJson &json, const char *nom, const QString &v)
{
    json.cle(nom);
    json.valeur(v);
}

void points(EcritureJson &json, const char *nom, const Tableau1<TPoint, CapaciteListe> &liste)
{
    json.cle(nom);
    json.debutTableau();
    const int dernier = DernierPoint(liste);
    for (int k = 1; k <= dernier; ++k)
        json.valeur(liste[k]);
    json.finTableau();
}

void parametres(EcritureJson &json, const TProfil &p)
{
    champ(json, "NumeroFront", p.NumeroFront);
    champ(json, "NumeroTrou", p.NumeroTrou);
    champ(json, "Inclinaison", p.Inclinaison);
    champ(json, "Recul", p.Recul);
    champ(json, "LongueurForee", p.LongueurForee);
    champ(json, "Espacement", p.Espacement);
    champ(json, "AngleHorizontal", p.AngleHorizontal);
    champ(json, "CoteReference", p.CoteReference);
    champ(json, "Hauteurmire", p.Hauteurmire);
    json.cle("TeteTrou");
    json.valeur(p.TeteTrou);
}

// The measures as the profile details show them: a hole without drilled length gets its
// default first, and the volume takes the subdrilling from its one-decimal text.
void mesures(EcritureJson &json, const TProfil &p, const FormatSettings &f)
{
    const double surforation = CalculSurforation(p);
    champ(json, "Banquette", CalculBanquette(p));
    champ(json, "HauteurFront", CalculHauteurFront(p));
    champ(json, "Surforation", surforation);
    champ(json, "Section", CalculSection(p));
    champ(json, "Volume", CalculVolume(p, FloatToStrF(surforation, 3, 1, f), f));
}

void profil(EcritureJson &json, int index, TProfil &p, const FormatSettings &f)
{
    if (p.LongueurForee == 0)
        p.LongueurForee = LongueurForeeParDefaut(p);
    json.debutObjet();
    champ(json, "Index", index);
    parametres(json, p);
    points(json, "PointsFront", p.PointsFront);
    points(json, "PointsTrou", p.PointsTrou);
    mesures(json, p, f);
    json.finObjet();
}

QByteArray jsonReleve(TReleve &releve, const FormatSettings &f)
{
    EcritureJson json;
    json.debutObjet();
    champ(json, "NomReleve", releve.NomReleve);
    champ(json, "Chantier", releve.Chantier);
    champ(json, "Emplacement", releve.Emplacement);
    champ(json, "Orientation", releve.Orientation);
    champ(json, "Palier", releve.Palier);
    champ(json, "Date", releve.Date);
    champ(json, "DateTexte", DateToStr(releve.Date, f));
    json.cle("Profils");
    json.debutTableau();
    // A survey whose first profile has front 0 has no profile in use.
    const int dernier = releve.ProfilTrous[1].NumeroFront == 0 ? 0 : DernierProfilParFront(releve);
    for (int i = 1; i <= dernier; ++i)
        profil(json, i, releve.ProfilTrous[i], f);
    json.finTableau();
    json.finObjet();
    return json.texte();
}

} // namespace

int CommandeJson(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        {QStringLiteral("--locale"), QStringLiteral("--from"), QStringLiteral("--hauteur-mire")},
        1);
    const FormatSettings f = ReglagesFormat(arguments);
    const QString &fichier = arguments.positionnels[0];
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatEntree(arguments.option(QStringLiteral("--from")), fichier), fichier,
                     *releve, f, arguments.option(QStringLiteral("--hauteur-mire")));
    const QByteArray texte = jsonReleve(*releve, f);
    std::fwrite(texte.constData(), 1, static_cast<size_t>(texte.size()), stdout);
    return 0;
}

} // namespace talvex
