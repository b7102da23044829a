/*
 * Reduces a scene's triangles on a pool thread and emits the result on the thread this object
 * lives in. The shared Travail carries the input and the stop flag, and its pointer also tells the
 * current job from one already replaced.
 */
#include "ui/ReductionEnFond.h"

#include "scene3d/MaillageReduit.h"

#include <atomic>

namespace talvex
{

struct ReductionEnFond::Travail {
    std::shared_ptr<const Scene3D> scene; // nothing changes it: the view holds a new one
    size_t cible = 0;
    std::atomic<bool> arret = false;
};

ReductionEnFond::ReductionEnFond(QObject *parent) : QObject(parent)
{
    fils_.setThreadPriority(QThread::LowPriority);
}

ReductionEnFond::~ReductionEnFond()
{
    arrete();
}

void ReductionEnFond::lance(std::shared_ptr<const Scene3D> scene, size_t cible)
{
    arrete();
    auto travail = std::make_shared<Travail>();
    travail->scene = std::move(scene);
    travail->cible = cible;
    courant_ = travail;
    fils_.start([this, travail] {
        std::shared_ptr<const std::vector<Triangle3D>> triangles;
        try {
            triangles = std::make_shared<const std::vector<Triangle3D>>(
                MaillageReduit(travail->scene->triangles, travail->cible, &travail->arret));
        } catch (const ReductionInterrompue &) {
            return;
        }
        QMetaObject::invokeMethod(this, [this, travail, triangles] {
            // This call is queued, so it can still run after arrete() or a newer lance();
            // comparing job pointers drops its mesh.
            if (travail != courant_)
                return;
            courant_.reset();
            emit prete(travail->scene, triangles);
        });
    });
}

void ReductionEnFond::arrete()
{
    // The worker owns a share of the job too, so letting go here leaves it valid.
    if (courant_)
        courant_->arret = true;
    courant_.reset();
}

} // namespace talvex
