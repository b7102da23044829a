#include "geometry/ConceptionFront.h"

#include "geometry/BanquetteMinimale3D.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/FaceSuivie.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/LongueurForeeMaximale.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace talvex
{

namespace
{

// Setbacks and drilled lengths are staked and drilled to the tenth of a metre.
constexpr double DixiemesParMetre = 10;
// A length within this many tenths of a whole tenth is that tenth: 12.3 read from a file must
// not become 12.4 by rounding.
constexpr double ToleranceDixieme = 1e-6;
// The largest burden is taken every half metre down the charged part.
constexpr double PasProfondeur = 0.5;
// Largest burdens this close are a tie: rounding must not choose the inclination.
constexpr double Egalite = 1e-9;
// No setback beyond this is tried, however far the limit: far beyond any hole, and a bound
// on the search.
constexpr double ReculLePlusLong = LongueurForeeMaximale;

// Whole tenths of a metre at or above `longueur`, as a number (not a number stays one).
double DixiemesAuDessus(double longueur)
{
    return std::ceil(longueur * DixiemesParMetre - ToleranceDixieme);
}

double DixiemesAuDessous(double longueur)
{
    return std::floor(longueur * DixiemesParMetre + ToleranceDixieme);
}

int DixiemesBornes(double dixiemes)
{
    return static_cast<int>(std::clamp(dixiemes, 0.0, ReculLePlusLong * DixiemesParMetre));
}

// The next tenth to try from tenth `k` (setback `recul`), none nearer than `saut` being better.
int DixiemeSuivant(int k, double recul, double saut)
{
    return std::max(k + 1, DixiemesBornes(DixiemesAuDessus(recul + saut)));
}

// The depths of the charged part where its largest burden is taken: the top, every half
// metre below it, and the bottom; the two ends first, since they most often hold the largest
// burden or deviation, which spares the search at most of the others.
std::vector<double> ProfondeursMaximum(const TraceTrou &partie)
{
    const double debut = partie.profondeurs.front();
    const double fin = partie.profondeurs.back();
    std::vector<double> profondeurs;
    for (int k = 0; debut + k * PasProfondeur < fin; ++k)
        profondeurs.push_back(debut + k * PasProfondeur);
    profondeurs.push_back(fin);
    std::swap(profondeurs[1 % profondeurs.size()], profondeurs.back());
    return profondeurs;
}

// The largest distance to the face at those depths. Once it passes `assez` it is given at
// once: the caller only needs to know that the charged part is no better.
std::optional<double> BanquetteMaximale(const TraceTrou &partie, FaceSuivie &face,
                                        double assez = std::numeric_limits<double>::infinity())
{
    if (partie.points.size() < 2 || face.surface().vide())
        return std::nullopt;
    double plus = 0;
    for (const double profondeur : ProfondeursMaximum(partie)) {
        plus = face.distanceAuMoins(partie.point(profondeur), plus);
        if (plus > assez)
            break;
    }
    return plus;
}

// The largest |burden - B| at the depths of the largest burden. Once it passes `assez` it is
// given at once.
double EcartMaximal(const TraceTrou &partie, FaceSuivie &face, double banquette, double assez)
{
    double plus = 0;
    for (const double profondeur : ProfondeursMaximum(partie)) {
        plus = face.ecartAuMoins(partie.point(profondeur), banquette, plus);
        if (plus > assez)
            break;
    }
    return plus;
}

// The least burden of the placement chosen, which the search only knew to be enough.
void BanquetteMinimaleExacte(PlacementTrou &placement, const TraceTrou &partie, FaceSuivie &face)
{
    placement.banquetteMin3D = face.minimum(partie)->banquette;
}

PlacementTrou Placement(const TProfil &profil, const TraceTrou &partie, FaceSuivie &face)
{
    const auto minimum = face.minimum(partie);
    return {profil.Recul, profil.Inclinaison, profil.LongueurForee,
            minimum ? std::optional(minimum->banquette) : std::nullopt,
            BanquetteMaximale(partie, face)};
}

// What the setbacks tried at every inclination showed, for the reason when none will do.
struct Constats {
    bool calcule = false;
    bool dansMassif = false;
};

// An inclination that reaches B, its largest burden not yet known.
struct Candidat {
    PlacementTrou placement;
    TraceTrou partie;
    // The larger of the burdens at the top and the bottom of the charged part: no more than
    // its largest burden, and most often that burden itself.
    double extremites = 0;
};

// How far the setback can grow from one at which the charged part is not in the rock with
// its least burden at `banquette` or more, with none in between any better. The head moves
// horizontally by the change of setback and every point of the charged part with it, so its
// least distance to the face changes by no more than that. Through the face, that distance is
// 0: nothing short of `banquette` more reaches it. Charged from the air, its top moves out
// along its own horizontal ray from the instrument, and stays in the air until it has covered
// at least its distance to the face.
double ReculSansMieux(const BanquetteMinimale3D &minimum, const TraceTrou &partie, FaceSuivie &face,
                      double banquette)
{
    if (!minimum.sortieMassif)
        return banquette - minimum.banquette;
    if (minimum.dansLAir)
        return face.distance(partie.points.front());
    return banquette;
}

// The least setback of the grid [kMin, kMax] (tenths) at which the charged part of `essai`
// (inclination and drilled length set) is in the rock with its least burden at B or more.
std::optional<Candidat> PremierRecul(TProfil &essai, const TProfil &actuel,
                                     const LimitesConception &l, int kMin, int kMax,
                                     FaceSuivie &face, Constats &constats)
{
    for (int k = kMin; k <= kMax;) {
        const double recul = k / DixiemesParMetre;
        essai.TeteTrou = actuel.TeteTrou;
        essai.Recul = actuel.Recul;
        DeplaceTeteRecul(essai, recul);
        TraceTrou partie = PartieChargee(essai, nullptr, l.bourrage);
        const auto minimum = face.minimum(partie, l.banquette);
        if (!minimum || !std::isfinite(minimum->banquette)) {
            ++k;
            continue;
        }
        constats.calcule = true;
        constats.dansMassif = constats.dansMassif || !minimum->sortieMassif;
        if (!minimum->sortieMassif && minimum->banquette >= l.banquette) {
            // The least burden, perhaps only known to reach B, is worked out for the
            // inclination kept (Meilleur).
            const double extremites =
                std::max(face.distance(partie.points.front()), face.distance(partie.points.back()));
            return Candidat{
                {recul, essai.Inclinaison, essai.LongueurForee, minimum->banquette, std::nullopt},
                std::move(partie),
                extremites};
        }
        const double saut = ReculSansMieux(*minimum, partie, face, l.banquette);
        k = DixiemeSuivant(k, recul, saut);
    }
    return std::nullopt;
}

// Whether a proposal of measure `a` (its largest burden or deviation) at inclination `ia` is
// better than one of measure `b` at `ib`: the smaller measure, then the inclination nearer the
// hole's own, then the smaller one.
bool Prefere(double a, int ia, double b, int ib, int inclinaison)
{
    if (std::abs(a - b) > Egalite)
        return a < b;
    const int ecartA = std::abs(ia - inclinaison);
    const int ecartB = std::abs(ib - inclinaison);
    if (ecartA != ecartB)
        return ecartA < ecartB;
    return ia < ib;
}

bool Prefere(const PlacementTrou &a, const std::optional<PlacementTrou> &b, int inclinaison)
{
    if (!b)
        return true;
    const double infini = std::numeric_limits<double>::infinity();
    return Prefere(a.banquetteMax.value_or(infini), a.inclinaison, b->banquetteMax.value_or(infini),
                   b->inclinaison, inclinaison);
}

// The best of the inclinations that reach B. Their largest burdens are worked out in the
// order of their ends' burdens, which bound them from below: once that bound passes the best
// largest burden found, no other inclination can do better.
std::optional<PlacementTrou> Meilleur(std::vector<Candidat> candidats, int inclinaison,
                                      FaceSuivie &face)
{
    std::stable_sort(candidats.begin(), candidats.end(), [](const Candidat &a, const Candidat &b) {
        return a.extremites < b.extremites;
    });
    std::optional<PlacementTrou> meilleur;
    const Candidat *choisi = nullptr;
    for (Candidat &c : candidats) {
        const double assez =
            meilleur ? *meilleur->banquetteMax + Egalite : std::numeric_limits<double>::infinity();
        if (c.extremites > assez)
            break;
        c.placement.banquetteMax = BanquetteMaximale(c.partie, face, assez);
        if (Prefere(c.placement, meilleur, inclinaison)) {
            meilleur = c.placement;
            choisi = &c;
        }
    }
    if (choisi)
        BanquetteMinimaleExacte(*meilleur, choisi->partie, face);
    return meilleur;
}

// The setbacks tried, in tenths of a metre, and the hole at them.
struct Grille {
    const TProfil &actuel;
    const LimitesConception &l;
    FaceSuivie &face;
    int kMin = 0;
    int kMax = 0;
};

// An inclination's best setback by the deviation, with that deviation and the charged part
// there, whose burdens are worked out once it is kept.
struct Ecart {
    PlacementTrou placement;
    TraceTrou partie;
    double ecart = 0;
};

// The setback of the grid at which the charged part of `essai` is in the rock with its least
// burden at the admitted minimum or more and deviates least from B, no more than `borne`; the
// smaller of two that tie. The deviation changes no faster than the setback, as the least
// burden does (ReculSansMieux): from a setback deviating by e, none nearer than e - borne
// deviates by borne or less, and past the best setback the deviation grows with the burden,
// so the setbacks tried grow apart.
std::optional<Ecart> ReculLePlusPres(TProfil &essai, const Grille &g, double borne,
                                     Constats &constats)
{
    const LimitesConception &l = g.l;
    std::optional<Ecart> meilleur;
    for (int k = g.kMin; k <= g.kMax;) {
        const double recul = k / DixiemesParMetre;
        // Past the best so far, a tie keeps the smaller setback.
        const double plafond = meilleur ? meilleur->ecart - Egalite : borne;
        essai.TeteTrou = g.actuel.TeteTrou;
        essai.Recul = g.actuel.Recul;
        DeplaceTeteRecul(essai, recul);
        const TraceTrou partie = PartieChargee(essai, nullptr, l.bourrage);
        std::optional<double> ecart;
        // Against a bound, the deviation alone most often rules a setback out, without its
        // least burden; the first depth past the bound is enough, the two ends most often
        // giving the largest deviation, hence the longest step.
        if (std::isfinite(plafond) && partie.points.size() >= 2) {
            ecart = EcartMaximal(partie, g.face, l.banquette, plafond);
            if (!(*ecart <= plafond)) {
                const double saut = std::isfinite(*ecart) ? *ecart - plafond : 0;
                k = DixiemeSuivant(k, recul, saut);
                continue;
            }
        }
        const auto minimum = g.face.minimum(partie, l.banquetteMinimale);
        if (!minimum || !std::isfinite(minimum->banquette)) {
            ++k;
            continue;
        }
        constats.calcule = true;
        constats.dansMassif = constats.dansMassif || !minimum->sortieMassif;
        if (minimum->sortieMassif || minimum->banquette < l.banquetteMinimale) {
            const double saut = ReculSansMieux(*minimum, partie, g.face, l.banquetteMinimale);
            k = DixiemeSuivant(k, recul, saut);
            continue;
        }
        if (!ecart)
            ecart =
                EcartMaximal(partie, g.face, l.banquette, std::numeric_limits<double>::infinity());
        if (*ecart <= plafond)
            meilleur =
                Ecart{{recul, essai.Inclinaison, essai.LongueurForee, std::nullopt, std::nullopt},
                      partie,
                      *ecart};
        ++k;
    }
    return meilleur;
}

// The hole at inclination `i`, its drilled length keeping the subdrilling; none when that
// length is out of reach.
std::optional<TProfil> Essai(const TProfil &actuel, int i, double surforation)
{
    TProfil essai = actuel;
    essai.Inclinaison = i;
    // Rounded up, the hole keeps at least its subdrilling.
    essai.LongueurForee =
        DixiemesAuDessus(LongueurPourSurforation(essai, surforation)) / DixiemesParMetre;
    if (!(essai.LongueurForee > 0 && essai.LongueurForee <= LongueurForeeMaximale))
        return std::nullopt;
    return essai;
}

std::optional<PlacementTrou> ParBanquette(const Grille &g, Constats &constats)
{
    const double surforation = CalculSurforation(g.actuel);
    std::vector<Candidat> candidats;
    for (int i = g.l.inclinaisonMinimale; i <= g.l.inclinaisonMaximale; ++i)
        if (auto essai = Essai(g.actuel, i, surforation))
            if (auto candidat =
                    PremierRecul(*essai, g.actuel, g.l, g.kMin, g.kMax, g.face, constats))
                candidats.push_back(std::move(*candidat));
    return Meilleur(std::move(candidats), g.actuel.Inclinaison, g.face);
}

// Each inclination is searched only for a deviation that could tie the best one found.
std::optional<PlacementTrou> ParEcart(const Grille &g, Constats &constats)
{
    const double surforation = CalculSurforation(g.actuel);
    std::optional<Ecart> meilleur;
    for (int i = g.l.inclinaisonMinimale; i <= g.l.inclinaisonMaximale; ++i) {
        auto essai = Essai(g.actuel, i, surforation);
        if (!essai)
            continue;
        const double borne =
            meilleur ? meilleur->ecart + Egalite : std::numeric_limits<double>::infinity();
        const auto ecart = ReculLePlusPres(*essai, g, borne, constats);
        if (ecart && (!meilleur || Prefere(ecart->ecart, i, meilleur->ecart,
                                           meilleur->placement.inclinaison, g.actuel.Inclinaison)))
            meilleur = ecart;
    }
    if (!meilleur)
        return std::nullopt;
    // Only the burdens of the setback and inclination kept are needed.
    BanquetteMinimaleExacte(meilleur->placement, meilleur->partie, g.face);
    meilleur->placement.banquetteMax = BanquetteMaximale(meilleur->partie, g.face);
    return meilleur->placement;
}

void Propose(ConceptionTrou &c, const TProfil &actuel, const LimitesConception &l, FaceSuivie &face)
{
    if (!(l.banquette > 0)) {
        c.raison = RaisonSansProposition::SansBanquettePrevue;
        return;
    }
    if (!ReculsAEssayer(l) || l.inclinaisonMinimale > l.inclinaisonMaximale) {
        c.raison = RaisonSansProposition::LimitesVides;
        return;
    }
    // Without two face points the hole has no face height, so no subdrilling to keep.
    if (DernierPoint(actuel.PointsFront) < 2 || face.surface().vide()) {
        c.raison = RaisonSansProposition::NonCalculable;
        return;
    }
    const Grille g{actuel, l, face, DixiemesBornes(DixiemesAuDessus(l.reculMinimal)),
                   DixiemesBornes(DixiemesAuDessous(l.reculMaximal))};
    const bool ecart = l.critere == ChoixCritereConception::Ecart;
    Constats constats;
    c.proposition = ecart ? ParEcart(g, constats) : ParBanquette(g, constats);
    if (c.proposition)
        return;
    c.raison = !constats.calcule      ? RaisonSansProposition::NonCalculable
               : !constats.dansMassif ? RaisonSansProposition::HorsMassif
               : ecart                ? RaisonSansProposition::SeuilNonAtteint
                                      : RaisonSansProposition::BanquetteNonAtteinte;
}

} // namespace

LimitesConception LimitesConceptionDe(const ParametresTir &p)
{
    return {p.banquettePrevueEffective(),
            p.bourrageEffectif(),
            p.reculMinimalEffectif(),
            p.reculMaximalEffectif(),
            p.inclinaisonMinimaleEffective(),
            p.inclinaisonMaximaleEffective(),
            p.critereEcart() ? ChoixCritereConception::Ecart : ChoixCritereConception::Banquette,
            p.seuilEffectif()};
}

bool ReculsAEssayer(const LimitesConception &l)
{
    return DixiemesBornes(DixiemesAuDessus(l.reculMinimal)) <=
           DixiemesBornes(DixiemesAuDessous(l.reculMaximal));
}

ConceptionTrou ConceptionDuTrou(const TReleve &releve, int indexProfil, const LimitesConception &l,
                                const SurfaceFront &surface, const Forages &forages)
{
    const TProfil actuel = AvecLongueurForeeEffective(releve.ProfilTrous[indexProfil]);
    VerifieLongueurForee(actuel, actuel.LongueurForee);
    const ForageMesure *forage = forages.du(actuel);
    ConceptionTrou c;
    c.indexProfil = indexProfil;
    c.numeroFront = actuel.NumeroFront;
    c.numeroTrou = actuel.NumeroTrou;
    FaceSuivie face(surface);
    c.actuel = Placement(actuel, PartieChargee(actuel, forage, l.bourrage), face);
    if (forage)
        c.raison = RaisonSansProposition::DejaFore;
    else
        Propose(c, actuel, l, face);
    return c;
}

std::vector<ConceptionTrou> ConceptionFront(const ContexteTir &contexte, int numeroFront,
                                            const LimitesConception &l,
                                            const SuiviConception &suivi)
{
    std::vector<ConceptionTrou> trous;
    if (numeroFront == 0)
        return trous;
    const TReleve &releve = contexte.releve();
    const std::shared_ptr<const SurfaceFront> surface = contexte.surface(numeroFront);
    std::vector<int> profils;
    const int dernier = DernierProfilParFront(releve);
    for (int i = 1; i <= dernier; ++i)
        if (releve.ProfilTrous[i].NumeroFront == numeroFront)
            profils.push_back(i);
    for (const int i : profils) {
        if (suivi.arret && suivi.arret->load())
            throw ConceptionInterrompue{};
        trous.push_back(ConceptionDuTrou(releve, i, l, *surface, contexte.forages()));
        if (suivi.avance)
            suivi.avance(static_cast<int>(trous.size()), static_cast<int>(profils.size()));
    }
    return trous;
}

void AppliquePlacement(TProfil &profil, const PlacementTrou &placement)
{
    DeplaceTeteRecul(profil, placement.recul);
    profil.Inclinaison = placement.inclinaison;
    profil.LongueurForee = placement.longueurForee;
    CalculPointTrou(profil.AngleHorizontal, profil);
}

} // namespace talvex
