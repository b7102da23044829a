/*
 * Turns edits of the survey, parameters, tracks and scan into undoable steps, and puts their
 * states back. An edit builds a before and an after state and pushes a step; QUndoStack::push()
 * calls redo() at once, and the restaure functions then store the state and emit the change
 * signals. Survey edits share pousseEtape(). Scan faces are kept with the corridors and
 * georeference they were read for, so that they can be checked against the survey as it now
 * stands.
 */
#include "files/FaceScanneeReleve.h"
#include "files/LectureForages.h"
#include "geometry/GeometrieTrou.h"
#include "session/DocumentTir.h"
#include "session/EtapeForages.h"
#include "session/EtapeParametres.h"
#include "session/EtapeReleve.h"
#include "session/EtapeScan.h"
#include "session/MessagesPrincipale.h"

#include <numeric>

namespace talvex
{

// Only the header fields held by EtatReleve and the profiles at `indices` are captured. Anything
// else `changement` touches is neither taken back on failure nor undone later.
void DocumentTir::pousseEtape(const QString &nom, const std::vector<int> &indices,
                              const std::function<void(TReleve &)> &changement)
{
    EtatReleve avant(*Releve_, indices);
    // A change that fails half-way leaves the survey as it was, not half-changed.
    try {
        changement(*Releve_);
    } catch (...) {
        avant.remet(*Releve_);
        throw;
    }
    EtatReleve apres(*Releve_, indices);
    // Worked out on the survey and taken back: the step makes it, as it will at each redo.
    avant.remet(*Releve_);
    pile_.push(new EtapeReleve(*this, nom, std::move(avant), std::move(apres)));
}

void DocumentTir::etapeProfil(const QString &nom, int index,
                              const std::function<void(TProfil &)> &changement)
{
    // The hole points follow the head, the inclination and the face: whatever the change, they
    // are the profile's again before anything reads it.
    pousseEtape(nom, {index}, [&](TReleve &r) {
        TProfil &p = r.ProfilTrous[index];
        changement(p);
        CalculPointTrou(p.AngleHorizontal, p);
    });
}

void DocumentTir::etapeEnTete(const QString &nom, const std::function<void(TReleve &)> &changement)
{
    // No index is needed: the header is part of every EtatReleve.
    pousseEtape(nom, {}, changement);
}

void DocumentTir::modifieReleve(const QString &nom,
                                const std::function<void(TReleve &)> &changement)
{
    if (!ReleveCharge())
        return;
    // Profiles are numbered from 1, so the list runs from 1 to CapaciteListe and the step holds
    // them all.
    std::vector<int> tous(CapaciteListe);
    std::iota(tous.begin(), tous.end(), 1);
    pousseEtape(nom, tous, changement);
    // The first redo() takes the change as already shown and does not emit this, but here it did
    // not come from typing in the window.
    emit releveRemplace(0);
}

void DocumentTir::restaure(const EtatReleve &etat, bool dejaMontre)
{
    etat.remet(*Releve_);
    // Those shown the survey put back draw it from the context.
    contexteAJour_ = false;
    if (!dejaMontre)
        emit releveRemplace(etat.profilUnique());
    emit releveModifie();
}

void DocumentTir::modifieParametres(const QString &nom, const ParametresTir &nouveaux)
{
    if (nouveaux == parametres_)
        return;
    // Without a survey there is nothing to save them with: they are only remembered.
    if (!ReleveCharge()) {
        // Applied directly, with no step on the undo stack.
        restaureParametres(nouveaux);
        return;
    }
    pile_.push(new EtapeParametres(*this, nom, parametres_, nouveaux));
}

void DocumentTir::modifieParametre(std::optional<double> ParametresTir::*valeur,
                                   std::optional<double> nouvelle)
{
    // Works on a copy, so modifieParametres() can compare it with the current values and push
    // nothing when the value is the same. An empty `nouvelle` clears the parameter.
    ParametresTir p = parametres_;
    p.*valeur = nouvelle;
    modifieParametres(DescriptionDe(valeur).libelle, p);
}

void DocumentTir::setParametresMemorises(const ParametresTir &p)
{
    parametresMemorises_ = p;
    // A loaded survey keeps its own parameters; the remembered ones wait.
    if (!ReleveCharge())
        restaureParametres(p);
}

void DocumentTir::restaureParametres(const ParametresTir &p)
{
    // Compared before parametres_ is overwritten, as afterwards the two would be equal. The signal
    // itself goes out after the assignment, so BanquettePrevue() gives the new value.
    const bool banquette = p.banquettePrevue != parametres_.banquettePrevue;
    parametres_ = p;
    parametresMemorises_ = p;
    emit parametresChange();
    if (banquette)
        emit banquettePrevueChange(BanquettePrevue());
}

void DocumentTir::importeForages(Dialogs &d)
{
    if (!ReleveCharge()) {
        d.message(MessagesPrincipale::M4);
        return;
    }
    const std::optional<QString> nom = d.openFileTypes(FiltreForages);
    if (!nom)
        return;
    // Read whole before anything changes: a faulty line leaves the tracks held as they are.
    Forages lus = ChargementForages(*nom, *Releve_, format_);
    pile_.push(new EtapeForages(*this, forages_, std::move(lus)));
}

void DocumentTir::associeScan(const AssociationScan &association, const FaceScanneeReleve &lu)
{
    pile_.push(new EtapeScan(QStringLiteral("Associer un scan"), *this, scan_,
                             {association, lu.faces, true, lu.corridors, lu.georeference}));
}

void DocumentTir::retireScan()
{
    if (scan_.association)
        pile_.push(new EtapeScan(QStringLiteral("Retirer le scan"), *this, scan_, {}));
}

void DocumentTir::placeFaces(const AssociationScan &association, const FaceScanneeReleve &lu)
{
    // Faces read in the background may arrive late, so they are taken only if the association,
    // corridors and georeference are still those they were read for. The association is compared
    // first: without one, Releve_ is not read.
    if (scan_.association == association && lu.corridors == CorridorsDuScan(*Releve_) &&
        lu.georeference == georeferenceDuScan())
        restaureScan({association, lu.faces, true, lu.corridors, lu.georeference});
}

Georeference DocumentTir::georeferenceDuScan() const
{
    return GeoreferenceDuScan(GeoreferenceDe(parametres_),
                              scan_.association ? scan_.association->repere : RepereScan::Station);
}

FacesScannees DocumentTir::facesAJour() const
{
    // Works on a copy: scan_ keeps the faces as read, so undoing the edit that moved a corridor
    // makes its face valid again.
    FacesScannees faces = scan_.faces;
    if (!scan_.lues || faces.vide())
        return faces;
    if (scan_.georeference != georeferenceDuScan())
        return {};
    const std::map<int, Boite> corridors = CorridorsDuScan(*Releve_);
    // A front is dropped when its corridor is gone or differs. With faces read for fronts 1 and 2,
    // an edit that moves the corridor of front 2 removes that face and leaves front 1.
    for (const auto &[front, corridor] : scan_.corridors) {
        const auto c = corridors.find(front);
        if (c == corridors.end() || !(c->second == corridor))
            faces.retire(front);
    }
    return faces;
}

bool DocumentTir::facesPerimees() const
{
    // The whole maps are compared, so a front added since the read also makes the faces out of
    // date, though facesAJour() has nothing to drop for it.
    return scan_.lues && Releve_ &&
           (scan_.corridors != CorridorsDuScan(*Releve_) ||
            scan_.georeference != georeferenceDuScan());
}

void DocumentTir::restaureScan(const EtapeScan::Etat &etat)
{
    scan_ = etat;
    emit scanChange();
}

void DocumentTir::restaureForages(const Forages &forages)
{
    forages_ = forages;
    emit foragesChange();
}

} // namespace talvex
