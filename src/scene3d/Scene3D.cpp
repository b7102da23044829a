#include "scene3d/Scene3D.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/Angles.h"
#include "geometry/AxeTrou.h"
#include "geometry/IndexDuFront.h"
#include "geometry/TraceTrou.h"
#include "scene3d/SequenceScene3D.h"
#include "tir/RangeesArriere.h"
#include "tir/TrousDuTir.h"
#include "views/CouleurCarte.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

// How high the station's mark stands, and the hole numbers above the heads (m).
constexpr double HauteurStation = 1.5;

bool Confondus(Vecteur3 u, Vecteur3 v)
{
    return u.x == v.x && u.y == v.y && u.z == v.z;
}

void AjouteFace(Scene3D &scene, const std::vector<TriangleCarte> &triangles)
{
    for (const TriangleCarte &t : triangles) {
        const TriangleFace &f = t.triangle;
        const Couleur couleur =
            scene.retards ? clSilver : CouleurDistanceCarte(t.distance, scene.bande);
        // A face line without a neighbour comes as segments; it is drawn as a line.
        if (Confondus(f.b, f.c))
            scene.lignes.push_back({GenreLigne::Face, {f.a, f.b}, couleur, 2, 0});
        else
            scene.triangles.push_back({f.a, f.b, f.c, couleur, t.distance});
    }
}

bool Charge(const std::vector<PartieChargeeProfil> &charges, int indexProfil)
{
    return std::any_of(charges.begin(), charges.end(), [indexProfil](const PartieChargeeProfil &c) {
        return c.indexProfil == indexProfil;
    });
}

// Each line is drawn only where no other lies on it, so that no renderer has to choose which
// of two lines at the same depth shows: the charge covers the hole it runs in below the
// stemming, the designed axis when the hole has no track, else the track.
void AjouteLigneTrou(Scene3D &scene, GenreLigne genre, const TraceTrou &trace, bool charge,
                     double bourrage, Couleur couleur, int largeur, int indexProfil)
{
    const TraceTrou visible = charge ? trace.troncon(0, bourrage) : trace;
    if (visible.points.size() >= 2)
        scene.lignes.push_back({genre, visible.points, couleur, largeur, indexProfil});
}

void AjouteTrous(Scene3D &scene, const TReleve &releve, int numfront, const Forages &forages,
                 const std::vector<PartieChargeeProfil> &charges, double bourrage)
{
    for (const int j : IndexDuFront(releve, numfront)) {
        const TProfil &profil = releve.ProfilTrous[j];
        const ForageMesure *forage = forages.du(profil);
        const bool charge = Charge(charges, j);
        AjouteLigneTrou(scene, GenreLigne::Trou, TraceDuTrou(profil, nullptr), charge && !forage,
                        bourrage, CouleurTrou3D, 2, j);
        if (forage)
            AjouteLigneTrou(scene, GenreLigne::Forage, TraceDuTrou(profil, forage), charge,
                            bourrage, CouleurForage3D, 3, j);
        const Vecteur3 tete = VersVecteur(profil.TeteTrou);
        scene.etiquettes.push_back(
            {tete + Vecteur3{0, 0, HauteurNumero3D}, IntToStr(profil.NumeroTrou), clBlack});
    }
    for (const PartieChargeeProfil &c : charges)
        scene.lignes.push_back(
            {GenreLigne::Charge, c.partie.points, CouleurCharge3D, 4, c.indexProfil});
}

// The holes of the rows behind the front, as designed, head to drilled length; none when the
// rows have no burden between them, as the top view leaves them out.
void AjouteRangees(Scene3D &scene, const ContexteTir &contexte, int numfront)
{
    const ParametresTir &p = contexte.parametres();
    if (p.rangeesEffectives() <= 1)
        return;
    std::vector<TrouTir> rangees;
    try {
        rangees = RangeesArriere(TrousDuRangAvant(contexte.releve(), numfront, false),
                                 MailleRangeesDe(p));
    } catch (const ErreurConversion &) {
        return;
    }
    for (const TrouTir &t : rangees) {
        const AxeTrou axe = AxeDuTrou(t.tete, t.inclinaison, t.angleHorizontal);
        scene.lignes.push_back(
            {GenreLigne::Rangee, {axe.tete, axe.point(t.longueurForee)}, CouleurRangee3D, 2, 0});
        scene.etiquettes.push_back(
            {axe.tete + Vecteur3{0, 0, HauteurNumero3D}, IntToStr(t.numeroTrou), clBlack});
    }
}

void AjouteStation(Scene3D &scene)
{
    scene.lignes.push_back({GenreLigne::Station,
                            {scene.station - Vecteur3{0, 0, HauteurStation}, scene.station},
                            clBlack,
                            3,
                            0});
    scene.etiquettes.push_back({scene.station, QStringLiteral("Station"), clBlack});
}

// 1, 2 or 5 times a power of ten, the largest not above `longueur`.
double LongueurRonde(double longueur)
{
    const double puissance = std::pow(10.0, std::floor(std::log10(longueur)));
    for (const double k : {5.0, 2.0})
        if (k * puissance <= longueur)
            return k * puissance;
    return puissance;
}

// Above the front's corner: the north arrow and, towards the east, a bar of a round length
// about a quarter of the front's horizontal extent.
void AjouteNordEchelle(Scene3D &scene, const FormatSettings &f)
{
    const Boite &e = scene.etendue;
    const double diagonale = std::hypot(e.haut.x - e.bas.x, e.haut.y - e.bas.y);
    const double longueur = LongueurRonde(std::max(diagonale / 4, 1.0));
    const double b = EnRadians(scene.georeference.gisement);
    // From the georeference's formulas: grid north and east in the survey's frame.
    const Vecteur3 nord{std::cos(b), std::sin(b), 0};
    const Vecteur3 est{std::sin(b), -std::cos(b), 0};
    const Vecteur3 base{e.bas.x, e.bas.y, e.haut.z + 2 * HauteurNumero3D};
    const Vecteur3 pointe = base + longueur * nord;
    const double fleche = longueur / 5;
    scene.lignes.push_back(
        {GenreLigne::Nord,
         {pointe - fleche * (nord + est), pointe, pointe - fleche * (nord - est)},
         clBlack,
         2,
         0});
    scene.lignes.push_back({GenreLigne::Nord, {base, pointe}, clBlack, 2, 0});
    scene.etiquettes.push_back({pointe + (fleche / 2) * nord, QStringLiteral("N"), clBlack});
    scene.lignes.push_back({GenreLigne::Echelle, {base, base + longueur * est}, clBlack, 3, 0});
    scene.etiquettes.push_back({base + (longueur / 2) * est,
                                QStringLiteral("%1 m").arg(FloatToStrF(longueur, 15, 0, f)),
                                clBlack});
}

} // namespace

Boite Scene3D::boite() const
{
    Boite b = etendue;
    b.ajoute(station);
    return b;
}

Scene3D SceneDesFronts(const ContexteTir &contexte, const std::vector<int> &fronts,
                       const ParametresCarte &p, const Georeference &georeference,
                       const FormatSettings &f, Couleurs3D couleurs)
{
    const TReleve &releve = contexte.releve();
    const Forages &forages = contexte.forages();
    Scene3D scene;
    scene.bande = p.bande();
    scene.georeference = georeference;
    const std::vector<SequenceTir> sequences = couleurs == Couleurs3D::Retards
                                                   ? SequencesScene(contexte, fronts)
                                                   : std::vector<SequenceTir>{};
    if (couleurs == Couleurs3D::Retards)
        scene.retards = PlageDesRetards(sequences);
    for (const int front : fronts) {
        const std::vector<PartieChargeeProfil> charges =
            PartiesChargeesDuFront(contexte, front, p.bourrage);
        // The face every 3-D figure is computed against: the scan's where there is one.
        AjouteFace(scene, TrianglesCarte(*contexte.surface(front), charges));
        if (scene.retards)
            continue;
        AjouteTrous(scene, releve, front, forages, charges, p.bourrage);
        AjouteRangees(scene, contexte, front);
    }
    for (const SequenceTir &s : sequences)
        AjouteTrousSequence(scene, contexte, s, *scene.retards, f);
    for (const Triangle3D &t : scene.triangles)
        for (const Vecteur3 v : {t.a, t.b, t.c})
            scene.etendue.ajoute(v);
    for (const Ligne3D &l : scene.lignes)
        for (const Vecteur3 v : l.points)
            scene.etendue.ajoute(v);
    AjouteStation(scene);
    if (georeference.definie && !scene.vide())
        AjouteNordEchelle(scene, f);
    return scene;
}

Scene3D SceneDuFront(const ContexteTir &contexte, int numfront, const ParametresCarte &p,
                     const Georeference &georeference, const FormatSettings &f, Couleurs3D couleurs)
{
    return SceneDesFronts(contexte, {numfront}, p, georeference, f, couleurs);
}

} // namespace talvex
