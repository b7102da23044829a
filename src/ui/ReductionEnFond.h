#pragma once

#include "scene3d/Scene3D.h"

#include <QObject>
#include <QThreadPool>

#include <memory>
#include <vector>

namespace talvex
{

// The reduced mesh of a large face made away from the interface's thread, so that the window
// answers while it is made. The latest wins: starting one stops the one under way, whose mesh
// is then dropped; `prete` hands the mesh back on the interface's thread with its scene.
class ReductionEnFond : public QObject
{
    Q_OBJECT
public:
    explicit ReductionEnFond(QObject *parent = nullptr);
    // Stops what is under way and waits for it.
    ~ReductionEnFond() override;

    // The face of `scene` reduced to about `cible` triangles (MaillageReduit).
    void lance(std::shared_ptr<const Scene3D> scene, size_t cible);
    void arrete();
    bool enCours() const { return courant_ != nullptr; }

signals:
    void prete(std::shared_ptr<const talvex::Scene3D> scene,
               std::shared_ptr<const std::vector<talvex::Triangle3D>> triangles);

private:
    struct Travail;

    std::shared_ptr<Travail> courant_;
    QThreadPool fils_; // last: destroyed first, it waits for the work under way
};

} // namespace talvex
