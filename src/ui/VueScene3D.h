#pragma once

#include "format/FormatSettings.h"
#include "scene3d/ArbreFace3D.h"
#include "scene3d/Camera3D.h"
#include "scene3d/Scene3D.h"
#include "scene3d/Selection3D.h"
#include "ui/ReductionEnFond.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPointF>
#include <QThreadPool>

#include <memory>

namespace talvex
{

// The 3-D scene drawn by OpenGL (2.1 shaders, per-vertex colour lit from the eye as the
// software renderer lights it), its labels and legend written over it as that renderer
// writes them. Drag to turn, wheel to zoom, right drag or Shift+drag to pan;
// the hole under the mouse and a double-click on one are told by signals. A large face turns
// through a reduced mesh, made in the background (the whole face turns until it is ready), and
// is drawn whole at rest.
class VueScene3D : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    // Above this many triangles the face turns through a mesh reduced to CibleReduction,
    // so that a large scan keeps up with the mouse on a software OpenGL: llvmpipe turns
    // 200 000 triangles at about 44 images a second here, 300 000 at 30.
    static constexpr size_t SeuilReduction = 200000;
    static constexpr size_t CibleReduction = 150000;

    // `f` writes the legend's figures.
    explicit VueScene3D(const FormatSettings &f, QWidget *parent = nullptr);
    ~VueScene3D() override;

    // A new scene keeps the camera unless `cadre` asks for the view from the station.
    void montre(Scene3D scene, bool cadre);
    const Scene3D &scene() const { return *scene_; }
    const Camera3D &camera() const { return camera_; }
    void setCamera(const Camera3D &camera);
    // Frames drawn since the widget was made, for the frame-rate measure.
    long long images() const { return images_; }
    // The face's triangles in the last frame.
    int trianglesDessines() const { return trianglesDessines_; }
    // Whether the reduced mesh of the scene shown is there to turn with.
    bool maillageReduitPret() const { return reduit_ != nullptr; }
    // The point of the face under `pixel`: through the face's tree once it is built in the
    // background, by a pass over the triangles until then.
    std::optional<PointFace3D> pointFaceSous(QPointF pixel) const;
    bool arbreFacePret() const { return arbre_ != nullptr; }

signals:
    // The profile of the hole under the mouse, 0 over none.
    void trouSurvole(int indexProfil, QPointF pixel);
    void trouDoubleClic(int indexProfil);
    // The scene's reduced mesh has come from the background.
    void maillageReduitArrive();
    // The face's tree has come from the background.
    void arbreFaceArrive();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void charge();
    void chargeReduit();
    void recoit(const std::shared_ptr<const Scene3D> &scene,
                const std::shared_ptr<const std::vector<Triangle3D>> &triangles);
    // Binds `tampon` as the position and colour attributes.
    void attributs(QOpenGLBuffer &tampon);
    void libere();
    void construitArbre();
    void dessineEtiquettes();

    const FormatSettings format_;
    std::shared_ptr<const Scene3D> scene_ = std::make_shared<const Scene3D>();
    std::shared_ptr<const std::vector<Triangle3D>> reduit_; // of scene_, once made
    ReductionEnFond reduction_;
    Camera3D camera_;
    QOpenGLShaderProgram programme_;
    QOpenGLBuffer triangles_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer lignes_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer reduits_{QOpenGLBuffer::VertexBuffer};
    int sommetsTriangles_ = 0;
    int sommetsReduits_ = 0;
    int trianglesDessines_ = 0;
    bool glisse_ = false;
    std::vector<std::pair<int, int>> morceauxLignes_; // first vertex and count, one a width
    std::vector<int> largeursLignes_;
    bool aCharger_ = false;
    bool reduitACharger_ = false;
    QPointF souris_;
    long long images_ = 0;
    std::shared_ptr<const ArbreFace3D> arbre_; // of scene_, once built
    QThreadPool fils_; // last: destroyed first, it waits for the tree under way
};

} // namespace talvex
