/*
 * Applies what the user types in the main window's fields to the survey in memory and refreshes
 * what depends on it. The handlers go through saisie(), which drops the edit when no survey is
 * loaded or the handler's own condition fails, and otherwise runs it inside execute(). Inside, the
 * usual order is to convert the text, change the current profile or the survey, call modifie(),
 * then redraw. Edits that move the hole go through pointsVueDetails(), which recomputes its points
 * before drawing; the length and subdrilling fields redraw the hole themselves and update each
 * other.
 */
#include "ui/TFPrincipale.h"

#include "files/ChampsReleve.h"
#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "geometry/AlignementPied.h"
#include "geometry/Angles.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/MesuresTir.h"
#include "ui/ExecuteCommande.h"
#include "ui/PaintBoxRetenue.h"
#include "views/DetailsProfil.h"
#include "views/VueProfil.h"

#include <QLineEdit>
#include <cmath>

namespace talvex
{

bool TFPrincipale::releveEnCours() const
{
    // Profiles count from 1, so index 0 means none is chosen. Code reaching profilCourant() relies
    // on this test or on having just loaded a survey, as the accessor itself checks neither the
    // pointer nor the index.
    return ReleveCharge && Releve && IndexProfilCourant >= 1 && IndexProfilCourant <= CapaciteListe;
}

TProfil &TFPrincipale::profilCourant()
{
    return Releve->ProfilTrous[IndexProfilCourant];
}

void TFPrincipale::saisie(bool garde, const std::function<void()> &changement)
{
    if (releveEnCours() && garde)
        execute(changement);
}

// Any change the user makes must be offered for saving before it can be discarded.
void TFPrincipale::modifie()
{
    ReleveEnregistre = false;
    emit releveModifie();
}

void TFPrincipale::afficheProfilCourant()
{
    TProfil &p = profilCourant();
    // Copied before drawing, because Affichedonnee() receives the profile itself and may fill in
    // its length. The signal is then emitted directly and not through modifie(), so
    // ReleveEnregistre keeps its value.
    const double longueur = p.LongueurForee;
    afficheprofil(*PaintBoxDonnees, p, BanquettePrevue, format_);
    montreDonnees(Affichedonnee(*PaintBoxDonnees, p, format_));
    // The details give a hole without a drilled length its default one.
    if (p.LongueurForee != longueur)
        emit releveModifie();
}

void TFPrincipale::pointsVueDetails()
{
    TProfil &p = profilCourant();
    CalculPointTrou(p.AngleHorizontal, p);
    afficheProfilCourant();
}

void TFPrincipale::montreSectionVolume(const TProfil &p)
{
    EdtSection->setText(FloatToStrF(CalculSection(p), 3, 1, format_));
    // The volume reads the subdrilling from its field, not from the profile, so that field must be
    // up to date before this is called.
    EdtVolume->setText(
        FloatToStrF(CalculVolume(p, Edtsurforation->text(), format_), 3, 1, format_));
}

void TFPrincipale::EdtReculKeyPress()
{
    saisie(VueProfilActive, [this] {
        const double recul = StrToFloat(EdtRecul->text(), format_);
        TProfil &p = profilCourant();
        // The head moves along the profile's direction by the change of setback.
        const double a = -EnRadians(p.AngleHorizontal);
        // Only the difference is applied, so both old and new setbacks must be at hand: p.Recul is
        // overwritten after the move. At angle 0, going from 2 to 3.5 adds 1.5 to X and nothing to
        // Y; the minus sign on the angle makes Y fall for a small positive one.
        p.TeteTrou.X += std::cos(a) * (recul - p.Recul);
        p.TeteTrou.Y += std::sin(a) * (recul - p.Recul);
        p.Recul = recul;
        modifie();
        pointsVueDetails();
    });
}

void TFPrincipale::EdtInclinaisonKeyPress()
{
    saisie(VueProfilActive, [this] {
        profilCourant().Inclinaison = StrToInt(EdtInclinaison->text());
        modifie();
        pointsVueDetails();
    });
}

void TFPrincipale::EdtHauteurMireKeyPress()
{
    saisie(VueProfilActive && IndexProfilCourant != 0 && !MemoireLibre, [this] {
        const double hauteur = StrToFloat(EdtHauteurMire->text(), format_);
        TProfil &p = profilCourant();
        // The old target height is given back before the new one is taken off.
        p.TeteTrou.Z += p.Hauteurmire - hauteur;
        // Stored after the correction, which still needs the old height: going from 1.5 to 2
        // lowers Z by 0.5, and entering 2 again changes nothing.
        p.Hauteurmire = hauteur;
        modifie();
        pointsVueDetails();
    });
}

void TFPrincipale::EdtLongueurForationKeyPress()
{
    saisie(VueProfilActive, [this] {
        TProfil &p = profilCourant();
        // The old hole is painted over in silver while the profile still holds its old length;
        // once the length is replaced, its former outline could no longer be drawn.
        dessinetrou(*PaintBoxDonnees, p, clSilver, format_);
        p.LongueurForee = StrToFloat(EdtLongueurForation->text(), format_);
        modifie();
        afficheprofil(*PaintBoxDonnees, p, BanquettePrevue, format_);
        dessinetrou(*PaintBoxDonnees, p, clRed, format_);
        // Refreshed before montreSectionVolume(), which takes the subdrilling for the volume from
        // this field's text.
        Edtsurforation->setText(FloatToStrF(CalculSurforation(p), 3, 1, format_));
        EdtBanquette->setText(FloatToStrF(CalculBanquette(p), 3, 1, format_));
        montreSectionVolume(p);
    });
}

void TFPrincipale::EdtsurforationKeyPress()
{
    saisie(VueProfilActive, [this] {
        TProfil &p = profilCourant();
        dessinetrou(*PaintBoxDonnees, p, clSilver, format_);
        const double surforation = StrToFloat(Edtsurforation->text(), format_);
        // Subdrilling and front height are vertical, while the length runs along the hole, hence
        // the division by the cosine. With a front of 14, a subdrilling of 1 and an inclination of
        // 60 degrees, the length is 15 / 0.5 = 30; at 0 degrees it is 15.
        p.LongueurForee =
            (surforation + CalculHauteurFront(p)) / std::cos(EnRadians(p.Inclinaison));
        modifie();
        afficheprofil(*PaintBoxDonnees, p, BanquettePrevue, format_);
        dessinetrou(*PaintBoxDonnees, p, clRed, format_);
        EdtLongueurForation->setText(FloatToStrF(p.LongueurForee, 3, 1, format_));
        EdtBanquette->setText(FloatToStrF(CalculBanquette(p), 3, 1, format_));
        montreSectionVolume(p);
    });
}

void TFPrincipale::EdtEspacementKeyPress()
{
    // No view is required here, unlike the hole's geometry fields: spacing changes the section and
    // volume figures but not the drawing, which is left alone.
    saisie(true, [this] {
        TProfil &p = profilCourant();
        p.Espacement = StrToFloat(EdtEspacement->text(), format_);
        modifie();
        montreSectionVolume(p);
    });
}

void TFPrincipale::EdtBanquettePrevueKeyPress()
{
    saisie(VueProfilActive, [this] {
        // Typed with either separator; the planned burden is not part of the survey file.
        BanquettePrevue =
            StrToFloat(ConversionSeparateurDecimal(EdtBanquettePrevue->text(), format_), format_);
        afficheprofil(*PaintBoxDonnees, profilCourant(), BanquettePrevue, format_);
        EdtBanquettePrevue->setText(FloatToStrF(BanquettePrevue, 3, 2, format_));
    });
}

void TFPrincipale::EdtDateKeyPress()
{
    saisie(true, [this] {
        Releve->Date = StrToDate(EdtDate->text(), format_);
        modifie();
    });
}

void TFPrincipale::stockeTexte(QString TReleve::*champ, const QLineEdit *edit)
{
    saisie(true, [this, champ, edit] {
        (*Releve).*champ = edit->text();
        modifie();
    });
}

void TFPrincipale::EdtChantierKeyPress()
{
    stockeTexte(&TReleve::Chantier, EdtChantier);
}
void TFPrincipale::EdtEmplacementKeyPress()
{
    stockeTexte(&TReleve::Emplacement, EdtEmplacement);
}
void TFPrincipale::EdtOrientationKeyPress()
{
    stockeTexte(&TReleve::Orientation, EdtOrientation);
}
void TFPrincipale::EdtPalierKeyPress()
{
    stockeTexte(&TReleve::Palier, EdtPalier);
}

void TFPrincipale::BtnAlignementPiedClick()
{
    saisie(true, [this] {
        // An alignment that reports no change leaves the survey's saved state alone; the profile
        // is redrawn either way.
        if (AlignementPied(profilCourant()))
            modifie();
        afficheProfilCourant();
    });
}

} // namespace talvex
