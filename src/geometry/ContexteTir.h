#pragma once

#include "geometry/FacesScannees.h"
#include "geometry/Forages.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "model/RetardImpose.h"

#include <memory>
#include <vector>

namespace talvex
{

// What every computation of a blast reads: the survey with its hole points, the blast
// parameters, the hole tracks, the per-hole firing times and the scanned faces. Built once per
// change (by the document, or by the companion from its options) and never changed: a copy
// shares the data, so a worker thread can take one while the window goes on.
class ContexteTir
{
public:
    ContexteTir();
    explicit ContexteTir(TReleve releve, ParametresTir parametres = {}, Forages forages = {},
                         std::vector<RetardImpose> retards = {}, FacesScannees faces = {});

    // This context made anew from the contents given. Its data is written over in place when no
    // copy of it is held elsewhere, so that a document remaking it after each change keeps one
    // allocation of its survey rather than a new one each time.
    void remplace(const TReleve &releve, const ParametresTir &parametres, const Forages &forages,
                  const std::vector<RetardImpose> &retards, const FacesScannees &faces);

    const TReleve &releve() const { return donnees_->releve; }
    const ParametresTir &parametres() const { return donnees_->parametres; }
    const Forages &forages() const { return donnees_->forages; }
    const std::vector<RetardImpose> &retards() const { return donnees_->retards; }

    // The face every 3-D computation of front `numeroFront` reads: its scanned face, else the
    // band of its profiles' face points.
    std::shared_ptr<const SurfaceFront> surface(int numeroFront) const
    {
        return donnees_->faces.surface(releve(), numeroFront);
    }
    bool faceScannee(int numeroFront) const { return donnees_->faces.du(numeroFront) != nullptr; }
    const FacesScannees &faces() const { return donnees_->faces; }

private:
    struct Donnees {
        TReleve releve;
        ParametresTir parametres;
        Forages forages;
        std::vector<RetardImpose> retards;
        FacesScannees faces;
    };
    std::shared_ptr<const Donnees> donnees_;
};

} // namespace talvex
