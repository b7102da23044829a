/*
 * Fills the selectors and edit boxes of the main window from the survey and answers the user's
 * choices in the two selectors. The lists come from `Releve->ProfilTrous`, which is read from
 * index 1 and ends at the first entry whose front number is 0, or at CapaciteListe. Choosing a
 * front refills the hole selector while the profile view is active. Choosing a hole looks up the
 * (front, hole) pair, stores its index in IndexProfilCourant and shows that profile.
 */
#include "ui/TFPrincipale.h"

#include "format/DateTexte.h"
#include "format/NombreTexte.h"
#include "ui/MessagesPrincipale.h"
#include "views/DetailsProfil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace talvex
{

namespace
{

// Shows `texte` in a selector, selecting the matching entry if there is one, without
// running its change handler (the handlers answer the user only).
void montreTexte(QComboBox *combo, const QString &texte)
{
    // The default match takes the whole text, so "1" does not select the entry "12".
    const int index = combo->findText(texte);
    combo->setCurrentIndex(index);
    if (index < 0)
        combo->setEditText(texte);
}

// Filling an empty combo box makes its first entry current, so the text to show is set last.
void remplit(QComboBox *combo, const QStringList &entrees, const QString &texte)
{
    combo->clear();
    combo->addItems(entrees);
    montreTexte(combo, texte);
}

} // namespace

void TFPrincipale::MiseajourdesCbox()
{
    const TReleve &r = *Releve;
    // Both lists start from profile 1, whose front decides which holes are listed. With the
    // (front, hole) pairs (1,1), (1,2), (2,1), k = 2 adds hole 2, k = 3 adds front 2, and the
    // lists end as fronts 1, 2 and holes 1, 2.
    QStringList fronts{IntToStr(r.ProfilTrous[1].NumeroFront)};
    QStringList profils{IntToStr(r.ProfilTrous[1].NumeroTrou)};
    for (int k = 2; k <= CapaciteListe && r.ProfilTrous[k].NumeroFront != 0; ++k) {
        const TProfil &p = r.ProfilTrous[k];
        if (!NumFrontExiste(k))
            fronts << IntToStr(p.NumeroFront);
        else if (p.NumeroFront == r.ProfilTrous[1].NumeroFront)
            profils << IntToStr(p.NumeroTrou);
    }
    remplit(CBoxFront, fronts, {});
    remplit(CBoxProfil, profils, {});
}

// `numprofil` is an index in the list, not a front number. Only the entries before it are
// compared, so the first profile of a front answers false and its later ones true.
bool TFPrincipale::NumFrontExiste(int numprofil) const
{
    for (int i = 1; i < numprofil; ++i)
        if (Releve->ProfilTrous[i].NumeroFront == Releve->ProfilTrous[numprofil].NumeroFront)
            return true;
    return false;
}

void TFPrincipale::MiseajourCboxnumProfil(int Numfront)
{
    QStringList profils;
    for (int i = 1; i <= CapaciteListe; ++i) {
        if (Releve->ProfilTrous[i].NumeroFront == Numfront)
            profils << IntToStr(Releve->ProfilTrous[i].NumeroTrou);
        // The capacity is tested first, so that entry i + 1 is never read past the end of the
        // list.
        if (i == CapaciteListe || Releve->ProfilTrous[i + 1].NumeroFront == 0)
            break;
    }
    // `value(0)` gives an empty text when no hole matches, where indexing would be out of range.
    remplit(CBoxProfil, profils, profils.value(0));
}

void TFPrincipale::Miseajourdeseditbox()
{
    TReleve &r = *Releve;
    EdtPlandeTir->setText(r.NomReleve);
    EdtPlandeTir->setCursorPosition(0); // the start of a long path names it best
    EdtChantier->setText(r.Chantier);
    EdtEmplacement->setText(r.Emplacement);
    EdtOrientation->setText(r.Orientation);
    EdtPalier->setText(r.Palier);
    // `r` refers to the survey itself, so an earlier date is replaced there too and not just in
    // the box. 1 January 1900 is kept.
    if (r.Date < JourDepuisDate(QDate(1900, 1, 1)))
        r.Date = DateDuJour();
    EdtDate->setText(DateToStr(r.Date, format_));
}

// Reads nothing from the survey, unlike the other filling methods, which dereference `Releve`.
void TFPrincipale::InitialiseCbox()
{
    MemoProfil->clear();
    for (QLineEdit *edit : {EdtPlandeTir, EdtChantier, EdtEmplacement, EdtOrientation, EdtPalier})
        edit->clear();
    EdtDate->setText(DateToStr(DateDuJour(), format_));
    remplit(CBoxFront, {}, {});
    remplit(CBoxProfil, {}, {});
    for (QLineEdit *edit : {EdtRecul, EdtInclinaison, EdtLongueurForation, Edtsurforation,
                            EdtHfront, EdtEspacement, EdtSection, EdtBanquette, EdtVolume})
        edit->clear();
}

void TFPrincipale::CBoxFrontChange()
{
    saisie(true, [this] {
        if (VueDessusActive)
            vueDeDessus();
        if (VueProfilActive)
            MiseajourCboxnumProfil(StrToInt(CBoxFront->currentText()));
    });
}

void TFPrincipale::CBoxProfilChange()
{
    saisie(true, [this] {
        const int front = StrToInt(CBoxFront->currentText());
        const int trou = StrToInt(CBoxProfil->currentText());
        for (int i = 1; i <= CapaciteListe; ++i) {
            const TProfil &p = Releve->ProfilTrous[i];
            // Both numbers must match, as two fronts can each have a hole 1.
            if (p.NumeroFront == front && p.NumeroTrou == trou) {
                IndexProfilCourant = i;
                afficheProfilCourant();
                return;
            }
            if (p.NumeroFront == 0)
                break;
        }
        // Reached only when no entry matched; IndexProfilCourant then keeps its value.
        dialogs_->message(MessagesPrincipale::ProfilInexistant);
    });
}

// The front goes first because its handler can refill the hole selector and select the first hole,
// which would overwrite a hole number set earlier. The handlers are called by hand, since setting
// the text does not run them.
void TFPrincipale::ChoisitProfil(int front, int trou)
{
    CBoxFront->setCurrentText(IntToStr(front));
    CBoxFrontChange();
    CBoxProfil->setCurrentText(IntToStr(trou));
    CBoxProfilChange();
}

void TFPrincipale::montreDonnees(const DonneesProfil &d)
{
    EdtInclinaison->setText(d.EdtInclinaison);
    EdtRecul->setText(d.EdtRecul);
    montreTexte(CBoxFront, d.CBoxFront);
    montreTexte(CBoxProfil, d.CBoxProfil);
    EdtLongueurForation->setText(d.EdtLongueurForation);
    EdtEspacement->setText(d.EdtEspacement);
    EdtHauteurMire->setText(d.EdtHauteurMire);
    MemoProfil->setPlainText(d.MemoProfil.join(QLatin1Char('\n')));
    EdtHfront->setText(d.EdtHfront);
    Edtsurforation->setText(d.Edtsurforation);
    EdtBanquette->setText(d.EdtBanquette);
    EdtSection->setText(d.EdtSection);
    EdtVolume->setText(d.EdtVolume);
}

} // namespace talvex
