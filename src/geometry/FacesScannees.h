#pragma once

#include "geometry/EcartScan.h"
#include "geometry/SurfaceFront.h"
#include "model/Releve.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace talvex
{

// The faces a scan gives the fronts, by front number, in the survey's frame. A front without
// one keeps the band of its profiles' face points.
class FacesScannees
{
public:
    void ajoute(int numeroFront, SurfaceFront surface)
    {
        faces_[numeroFront] = std::make_shared<const SurfaceFront>(std::move(surface));
    }
    void retire(int numeroFront) { faces_.erase(numeroFront); }
    // None for a front the scan does not give.
    const SurfaceFront *du(int numeroFront) const
    {
        const auto f = faces_.find(numeroFront);
        return f == faces_.end() ? nullptr : f->second.get();
    }
    bool vide() const { return faces_.empty(); }
    std::uint64_t triangles() const
    {
        std::uint64_t n = 0;
        for (const auto &[front, f] : faces_)
            n += f->nombreTriangles();
        return n;
    }

    // The face every 3-D computation of a front reads: its scanned face, else its profile band.
    std::shared_ptr<const SurfaceFront> surface(const TReleve &releve, int numeroFront) const
    {
        const auto f = faces_.find(numeroFront);
        if (f != faces_.end())
            return f->second;
        return std::make_shared<const SurfaceFront>(SurfaceDuFront(releve, numeroFront));
    }

    // The distances from the face points of every profile of `releve` whose front has a face
    // to that face (EcartProfilScan), kept with the faces: they depend on nothing else, so the
    // faces made, no check needs to measure them again.
    void mesureEcarts(const TReleve &releve);
    // Those of the profile at `indexProfil` as it is now: the ones kept when its front and
    // face points are those measured, else measured now. None when its front has no face.
    std::optional<EcartScan> ecart(int indexProfil, const TProfil &profil) const;

private:
    struct EcartMesure {
        int front = 0;
        std::vector<Vecteur3> points;
        std::optional<EcartScan> ecart;
    };

    std::map<int, std::shared_ptr<const SurfaceFront>> faces_;
    // Shared by the copies, as the faces are.
    std::shared_ptr<const std::map<int, EcartMesure>> ecarts_;
};

} // namespace talvex
