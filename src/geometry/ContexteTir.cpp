#include "geometry/ContexteTir.h"

namespace talvex
{

ContexteTir::ContexteTir() : donnees_(std::make_shared<const Donnees>()) {}

ContexteTir::ContexteTir(TReleve releve, ParametresTir parametres, Forages forages,
                         std::vector<RetardImpose> retards, FacesScannees faces)
    : donnees_(std::make_shared<const Donnees>(Donnees{std::move(releve), std::move(parametres),
                                                       std::move(forages), std::move(retards),
                                                       std::move(faces)}))
{
}

} // namespace talvex
