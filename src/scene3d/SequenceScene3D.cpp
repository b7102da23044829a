/*
 * Draws the holes of a blast coloured by firing time. SequencesScene gathers the sequences of the
 * fronts, PlageDesRetards takes one range over them all, and AjouteTrousSequence then adds each
 * sequence to the scene. The range has to be known before the first hole is drawn, and sharing it
 * gives a time the same colour on every front. Each hole is first reduced to one line with its
 * look, which is then cut by depth into charged and uncharged pieces.
 */
#include "scene3d/SequenceScene3D.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/AxeTrou.h"
#include "geometry/TraceTrou.h"
#include "model/SaisieParametre.h"

#include <algorithm>
#include <limits>

namespace talvex
{

namespace
{

constexpr int LargeurCharge = 4;

struct LigneDuTrou {
    TraceTrou trace;
    GenreLigne genre = GenreLigne::Trou;
    Couleur couleur = CouleurTrou3D;
    int largeur = 2;
    int indexProfil = 0;
};

// A front hole along its track when it has one (its designed axis then drawn whole, as the
// burden colours draw it); a hole behind the front along its designed axis.
LigneDuTrou LigneChargee(Scene3D &scene, const ContexteTir &contexte, const TrouTir &t)
{
    // Handled before any profile is read. The line is two points with their depths, 0 and the
    // drilled length, so that it can be cut like a track; its profile 0 keeps it out of the
    // picking by TrouSous.
    if (t.derriere()) {
        const AxeTrou axe = AxeDuTrou(t.tete, t.inclinaison, t.angleHorizontal);
        return {{{axe.tete, axe.point(t.longueurForee)}, {0, t.longueurForee}},
                GenreLigne::Rangee,
                CouleurRangee3D,
                2,
                0};
    }
    const TProfil &profil = contexte.releve().ProfilTrous[t.indexProfil];
    const ForageMesure *forage = contexte.forages().du(profil);
    if (!forage)
        return {TraceDuTrou(profil, nullptr), GenreLigne::Trou, CouleurTrou3D, 2, t.indexProfil};
    // Adds the designed axis to the scene as a side effect, so this must be called just once for
    // each hole.
    scene.lignes.push_back(
        {GenreLigne::Trou, TraceDuTrou(profil, nullptr).points, CouleurTrou3D, 2, t.indexProfil});
    return {TraceDuTrou(profil, forage), GenreLigne::Forage, CouleurForage3D, 3, t.indexProfil};
}

void AjoutePiece(Scene3D &scene, const LigneDuTrou &l, GenreLigne genre, double debut, double fin,
                 Couleur couleur, int largeur)
{
    const TraceTrou piece = l.trace.troncon(debut, fin);
    // An interval that yields no line, such as the one above a deck starting at the head, is
    // dropped here, so callers need not test for it.
    if (piece.points.size() >= 2)
        scene.lignes.push_back({genre, piece.points, couleur, largeur, l.indexProfil});
}

// From the head down: the hole's colour above and between the decks, each deck in its time's.
void AjouteCharges(Scene3D &scene, const LigneDuTrou &l, const TrouSequence &t, PlageRetards plage)
{
    // Sorted in a copy: PremierRetard reads the first charge in the sequence's own order, which
    // must not change.
    std::vector<ChargeSequencee> charges = t.charges;
    std::sort(charges.begin(), charges.end(),
              [](const ChargeSequencee &a, const ChargeSequencee &b) {
                  return a.etage.haut < b.etage.haut;
              });
    // Depth reached so far. With decks at 3-6 m and 8-12 m, the hole's colour covers 0-3, 6-8 and
    // what lies below 12.
    double profondeur = 0;
    for (const ChargeSequencee &c : charges) {
        AjoutePiece(scene, l, l.genre, profondeur, c.etage.haut, l.couleur, l.largeur);
        AjoutePiece(scene, l, GenreLigne::Charge, c.etage.haut, c.etage.bas,
                    CouleurRetard(c.retard, plage), LargeurCharge);
        profondeur = c.etage.bas;
    }
    // To the hole's bottom, wherever the track ends.
    AjoutePiece(scene, l, l.genre, profondeur, std::numeric_limits<double>::infinity(), l.couleur,
                l.largeur);
}

// The time of the first charge listed, which need not be the highest in the hole; 0 for a hole
// without charges. Both the label and the firing order use it.
double PremierRetard(const TrouSequence &t)
{
    return t.charges.empty() ? 0 : t.charges.front().retard;
}

} // namespace

std::vector<SequenceTir> SequencesScene(const ContexteTir &contexte, const std::vector<int> &fronts)
{
    std::vector<SequenceTir> sequences;
    try {
        const ParametresCharge charge = ParametresChargeDe(contexte.parametres());
        for (const int front : fronts)
            for (SequenceTir &s : SequencesDuReleve(contexte, charge, front))
                sequences.push_back(std::move(s));
    } catch (const ErreurConversion &e) {
        throw ErreurConversion(
            QStringLiteral("Aucune séquence de tir à montrer (%1)").arg(e.message()));
    }
    return sequences;
}

PlageRetards PlageDesRetards(const std::vector<SequenceTir> &sequences)
{
    std::vector<double> retards;
    for (const SequenceTir &s : sequences)
        for (const TrouSequence &t : s.trous)
            for (const ChargeSequencee &c : t.charges)
                retards.push_back(c.retard);
    // Without any charge there is no smallest or largest element to read, so the range stays 0 to
    // 0.
    if (retards.empty())
        return {};
    const auto [premier, dernier] = std::minmax_element(retards.begin(), retards.end());
    return {*premier, *dernier};
}

void AjouteTrousSequence(Scene3D &scene, const ContexteTir &contexte, const SequenceTir &sequence,
                         PlageRetards plage, const FormatSettings &f)
{
    std::vector<const TrouSequence *> ordre;
    for (const TrouSequence &t : sequence.trous) {
        // A hole with no drilled length gets no line, but keeps its label and its place in the
        // firing order.
        if (t.trou.longueurForee > 0)
            AjouteCharges(scene, LigneChargee(scene, contexte, t.trou), t, plage);
        const Vecteur3 tete = VersVecteur(t.trou.tete);
        scene.etiquettes.push_back(
            {tete + Vecteur3{0, 0, HauteurNumero3D},
             QStringLiteral("%1 : %2 ms")
                 .arg(IntToStr(t.trou.numeroTrou), TexteParametre(PremierRetard(t), f)),
             clBlack});
        // These pointers aim into the caller's sequence, which stays untouched while they are
        // used.
        ordre.push_back(&t);
    }
    // Stable, so holes firing together keep the sequence's order: times of 50, 0, 25 and 25 ms for
    // holes 1 to 4 give 2, 3, 4, 1.
    std::stable_sort(ordre.begin(), ordre.end(), [](const TrouSequence *a, const TrouSequence *b) {
        return PremierRetard(*a) < PremierRetard(*b);
    });
    Ligne3D tirs{GenreLigne::Ordre, {}, CouleurOrdre3D, 1, 0};
    for (const TrouSequence *t : ordre)
        tirs.points.push_back(VersVecteur(t->trou.tete));
    // A single head makes no path, so a blast of one hole has no order line.
    if (tirs.points.size() >= 2)
        scene.lignes.push_back(std::move(tirs));
}

} // namespace talvex
