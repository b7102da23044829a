#include "geometry/ContexteTir.h"

#include <atomic>

namespace talvex
{

ContexteTir::ContexteTir() : donnees_(std::make_shared<Donnees>()) {}

ContexteTir::ContexteTir(TReleve releve, ParametresTir parametres, Forages forages,
                         std::vector<RetardImpose> retards, FacesScannees faces)
    : donnees_(std::make_shared<Donnees>(Donnees{std::move(releve), std::move(parametres),
                                                 std::move(forages), std::move(retards),
                                                 std::move(faces)}))
{
}

// The data was made non-const (make_shared<Donnees>), so writing it through the one pointer
// left to it is sound.
void ContexteTir::remplace(const TReleve &releve, const ParametresTir &parametres,
                           const Forages &forages, const std::vector<RetardImpose> &retards,
                           const FacesScannees &faces)
{
    if (donnees_.use_count() != 1) {
        donnees_ = std::make_shared<Donnees>(Donnees{releve, parametres, forages, retards, faces});
        return;
    }
    // A worker thread may just have let its copy go: see its reads before writing over them.
    std::atomic_thread_fence(std::memory_order_acquire);
    auto &d = const_cast<Donnees &>(*donnees_);
    d.releve = releve;
    d.parametres = parametres;
    d.forages = forages;
    d.retards = retards;
    d.faces = faces;
}

} // namespace talvex
