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
    json.champ("NumeroFront", p.NumeroFront);
    json.champ("NumeroTrou", p.NumeroTrou);
    json.champ("Inclinaison", p.Inclinaison);
    json.champ("Recul", p.Recul);
    json.champ("LongueurForee", p.LongueurForee);
    json.champ("Espacement", p.Espacement);
    json.champ("AngleHorizontal", p.AngleHorizontal);
    json.champ("CoteReference", p.CoteReference);
    json.champ("Hauteurmire", p.Hauteurmire);
    json.champ("TeteTrou", p.TeteTrou);
}

// The measures as the profile details show them: the volume takes the subdrilling from
// its one-decimal text.
void mesures(EcritureJson &json, const TProfil &p, const FormatSettings &f)
{
    const double surforation = CalculSurforation(p);
    json.champ("Banquette", CalculBanquette(p));
    json.champ("HauteurFront", CalculHauteurFront(p));
    json.champ("Surforation", surforation);
    json.champ("Section", CalculSection(p));
    json.champ("Volume", CalculVolume(p, StrToFloat(FloatToStrF(surforation, 3, 1, f), f)));
}

// As in the profile details, a hole without drilled length is given its default first.
void profil(EcritureJson &json, int index, TProfil &p, const FormatSettings &f)
{
    if (p.LongueurForee == 0)
        p.LongueurForee = LongueurForeeParDefaut(p);
    json.debutObjet();
    json.champ("Index", index);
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
    json.champ("NomReleve", releve.NomReleve);
    json.champ("Chantier", releve.Chantier);
    json.champ("Emplacement", releve.Emplacement);
    json.champ("Orientation", releve.Orientation);
    json.champ("Palier", releve.Palier);
    json.champ("Date", releve.Date);
    json.champ("DateTexte", DateToStr(releve.Date, f));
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
    ChargementReleve(FormatEntree(arguments.option(QStringLiteral("--from"))), fichier, *releve, f,
                     arguments.option(QStringLiteral("--hauteur-mire")));
    const QByteArray texte = jsonReleve(*releve, f);
    std::fwrite(texte.constData(), 1, static_cast<size_t>(texte.size()), stdout);
    return 0;
}

} // namespace talvex
