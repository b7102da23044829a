/*
 * Builds the drill plan that the exports write, from a survey and its blast parameters.
 * PlanDeForation checks the request, fills what holds for the whole plan, then adds one front at a
 * time: its surveyed holes, the rows generated behind them, and the triangles of its face.
 * Geometry is computed in the survey's own coordinates and passes through the georeference as it
 * enters the plan, which must therefore be set before the first front is added.
 */
#include "rapports/PlanForation.h"

#include "format/ErreurConversion.h"
#include "geometry/AxeTrou.h"
#include "geometry/DistancesCarte.h"
#include "geometry/IndexDuFront.h"
#include "geometry/MesuresTir.h"
#include "model/MessageFrontSansProfil.h"
#include "rapports/NombreMachine.h"
#include "tir/RangeesArriere.h"
#include "tir/TrousDuTir.h"

#include <QFileInfo>

#include <algorithm>

namespace talvex
{

namespace
{

const QString RienExporte = QStringLiteral("rien n'est exporté");

std::vector<Vecteur3> AuSite(const Georeference &g, const std::vector<Vecteur3> &points)
{
    std::vector<Vecteur3> site;
    site.reserve(points.size());
    for (Vecteur3 p : points)
        site.push_back(g.site(p));
    return site;
}

// The row stays 1 and the position 0, and the charge is left for AjouteFront to fill; `forage` may
// be null or without stations, and the track is then empty.
TrouForation Trou(const TProfil &profil, const Georeference &g, const ForageMesure *forage)
{
    const AxeTrou axe = AxeDuTrou(profil);
    const double longueur = LongueurForeeEffective(profil);
    TrouForation trou;
    trou.numeroFront = profil.NumeroFront;
    trou.numeroTrou = profil.NumeroTrou;
    trou.tete = g.site(axe.tete);
    // The designed bottom, on the axis even when a track shows the hole went elsewhere.
    trou.pied = g.site(axe.point(longueur));
    // A designed hole goes down away from the instrument.
    trou.azimut = g.azimut(profil.AngleHorizontal + 180);
    trou.inclinaison = profil.Inclinaison;
    trou.longueur = longueur;
    if (forage && !forage->stations.empty())
        trou.forage = AuSite(g, TraceDuTrou(profil, forage).points);
    return trou;
}

// A hole of the pattern behind the front: designed, no track, charged below the stemming.
TrouForation TrouDerriere(const TrouTir &t, const Georeference &g, double bourrage)
{
    const AxeTrou axe = AxeDuTrou(t.tete, t.inclinaison, t.angleHorizontal);
    TrouForation trou;
    trou.numeroFront = t.numeroFront;
    trou.numeroTrou = t.numeroTrou;
    trou.rangee = t.rangee;
    trou.position = t.position;
    trou.tete = g.site(axe.tete);
    trou.pied = g.site(axe.point(t.longueurForee));
    trou.azimut = g.azimut(t.angleHorizontal + 180);
    trou.inclinaison = t.inclinaison;
    trou.longueur = t.longueurForee;
    // With 10 m drilled and 2.5 m of stemming the charge runs from 2.5 to 10 m; a hole no longer
    // than its stemming has none.
    if (t.longueurForee > bourrage)
        trou.charge = {g.site(axe.point(bourrage)), g.site(axe.point(t.longueurForee))};
    return trou;
}

// `front` must be one of the survey's fronts, as PlanDeForation ensures, because its surface is
// dereferenced.
void AjouteFront(PlanForation &plan, const ContexteTir &contexte, int front,
                 const ParametresCarte &carte, const MailleRangees &maille)
{
    const TReleve &releve = contexte.releve();
    const Forages &forages = contexte.forages();
    // Found once for the front and used twice: for each hole's charge and for the face distances,
    // which thus ignore the rows behind.
    const std::vector<PartieChargeeProfil> parties =
        PartiesChargeesDuFront(contexte, front, carte.bourrage);
    const Georeference &g = plan.georeference;
    for (const int j : IndexDuFront(releve, front)) {
        const TProfil &profil = releve.ProfilTrous[j];
        TrouForation trou = Trou(profil, g, forages.du(profil));
        const auto partie =
            std::find_if(parties.begin(), parties.end(),
                         [j](const PartieChargeeProfil &p) { return p.indexProfil == j; });
        // A hole without an entry keeps an empty charge.
        if (partie != parties.end())
            trou.charge = AuSite(g, partie->partie.points);
        plan.trous.push_back(std::move(trou));
    }
    for (const TrouTir &t : RangeesArriere(TrousDuRangAvant(releve, front, false), maille))
        plan.trous.push_back(TrouDerriere(t, g, carte.bourrage));
    for (const TriangleCarte &t : TrianglesCarte(*contexte.surface(front), parties))
        plan.faces.push_back(
            {g.site(t.triangle.a), g.site(t.triangle.b), g.site(t.triangle.c), t.distance});
}

} // namespace

QString TrouForation::nom() const
{
    // Behind the front a hole is named by its place in the row, in the front row by the profile's
    // own number.
    if (rangee > 1)
        return NomTrouRangee(numeroFront, rangee, position);
    return QStringLiteral("F%1-T%2").arg(numeroFront).arg(numeroTrou);
}

PlanForation PlanDeForation(const ContexteTir &contexte, std::optional<int> front)
{
    const TReleve &releve = contexte.releve();
    const ParametresTir &parametres = contexte.parametres();
    const std::vector<int> fronts = FrontsDuReleve(releve);
    // Tested before the requested front, so that an empty survey is reported as such whichever
    // front was asked for.
    if (fronts.empty())
        throw ErreurConversion(MessageReleveSansTrou());
    if (front && std::find(fronts.begin(), fronts.end(), *front) == fronts.end())
        throw ErreurConversion(MessageFrontSansProfil(*front, RienExporte));
    PlanForation plan;
    // Only the last suffix goes: "tir.2.rel" gives "tir.2".
    plan.nomReleve = QFileInfo(releve.NomReleve).completeBaseName();
    plan.chantier = releve.Chantier;
    plan.palier = releve.Palier;
    plan.front = front;
    plan.georeference = GeoreferenceDe(parametres);
    plan.diametre = parametres.diametre;
    const ParametresCarte carte = ParametresCarteDe(parametres);
    plan.bande = carte.bande();
    const MailleRangees maille = MailleRangeesDe(parametres);
    for (const int f : front ? std::vector<int>{*front} : fronts)
        AjouteFront(plan, contexte, f, carte, maille);
    return plan;
}

QString MessageReleveSansTrou()
{
    return QStringLiteral("Le relevé ne contient aucun trou : %1.").arg(RienExporte);
}

QString AvisSansGeoreference()
{
    return QStringLiteral("Aucune géoréférence : les coordonnées sont celles du relevé (station en "
                          "0, 0, 0, angle horizontal 0 vers le nord).");
}

QString TexteGeoreference(const Georeference &g)
{
    if (!g.definie)
        return AvisSansGeoreference();
    // The figures go through NombreMachine, which throws ErreurConversion for one that is not a
    // number or lies beyond 1e12.
    return QStringLiteral("Station : E %1, N %2, Z %3 ; gisement de l'angle 0 : %4°")
        .arg(NombreMachine(g.est, 3), NombreMachine(g.nord, 3), NombreMachine(g.altitude, 3),
             NombreMachineCourt(g.gisement));
}

} // namespace talvex
