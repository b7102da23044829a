#include "ui/VueScene3D.h"

#include "painter/PainterCanvas.h"
#include "scene3d/DessinScene3D.h"
#include "scene3d/Eclairage3D.h"

#include <QMouseEvent>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <cstddef>

namespace talvex
{

namespace
{

// A vertex as the buffers hold it: its position and its $00BBGGRR colour, whose bytes in
// memory read as red, green, blue: 16 bytes, which the software rasteriser fetches fast.
struct Sommet {
    float x = 0;
    float y = 0;
    float z = 0;
    Couleur couleur = 0;
};
static_assert(sizeof(Sommet) == 16);

constexpr double DegresParPixel = 0.4;

// The vertex stage does no more than place the vertex: a software OpenGL spends most of a
// large face's frame there. The light at the eye is worked out per pixel from the triangle's
// plane (the derivatives of the way to the eye), as Eclairement does per triangle; `eclaire`
// 0 leaves the lines unlit.
const char *const SourceSommets = R"(#version 120
attribute vec3 position;
attribute vec4 couleur;
uniform mat4 mvp;
uniform vec3 oeil;
varying vec3 versOeil;
varying vec3 teinte;
void main() {
    gl_Position = mvp * vec4(position, 1.0);
    versOeil = oeil - position;
    teinte = couleur.rgb;
}
)";

const char *const SourceFragments = R"(#version 120
varying vec3 versOeil;
varying vec3 teinte;
uniform float ambiance;
uniform float eclaire;
void main() {
    float e = 1.0;
    if (eclaire > 0.5) {
        vec3 normale = cross(dFdx(versOeil), dFdy(versOeil));
        float n = length(normale) * length(versOeil);
        float cosinus = n > 0.0 ? abs(dot(normale, versOeil)) / n : 1.0;
        e = ambiance + (1.0 - ambiance) * cosinus;
    }
    gl_FragColor = vec4(teinte * e, 1.0);
}
)";

Sommet EnSommet(Vecteur3 p, Couleur c)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), c};
}

void AjouteFace(std::vector<Sommet> &sommets, const std::vector<Triangle3D> &triangles)
{
    sommets.reserve(sommets.size() + triangles.size() * 3);
    for (const Triangle3D &t : triangles)
        for (const Vecteur3 p : {t.a, t.b, t.c})
            sommets.push_back(EnSommet(p, t.couleur));
}

int Charge(QOpenGLBuffer &tampon, const std::vector<Sommet> &sommets)
{
    tampon.bind();
    tampon.allocate(sommets.data(), static_cast<int>(sommets.size() * sizeof(Sommet)));
    return static_cast<int>(sommets.size());
}

QMatrix4x4 EnQMatrix(const Matrice4 &m)
{
    return QMatrix4x4(m.data()).transposed();
}

} // namespace

VueScene3D::VueScene3D(const FormatSettings &f, QWidget *parent) : QOpenGLWidget(parent), format_(f)
{
    setMouseTracking(true);
    connect(&reduction_, &ReductionEnFond::prete, this, &VueScene3D::recoit);
    fils_.setThreadPriority(QThread::LowPriority);
    setMinimumSize(320, 240);
}

VueScene3D::~VueScene3D()
{
    makeCurrent();
    libere();
    doneCurrent();
}

void VueScene3D::montre(Scene3D scene, bool cadre)
{
    scene_ = std::make_shared<const Scene3D>(std::move(scene));
    if (cadre)
        camera_ = Camera3D::DepuisStation(*scene_);
    reduit_.reset();
    if (scene_->triangles.size() > SeuilReduction)
        reduction_.lance(scene_, CibleReduction);
    else
        reduction_.arrete();
    aCharger_ = true;
    reduitACharger_ = true;
    construitArbre();
    update();
}

void VueScene3D::construitArbre()
{
    arbre_.reset();
    fils_.start([this, scene = scene_] {
        auto arbre = std::make_shared<const ArbreFace3D>(scene);
        QMetaObject::invokeMethod(this, [this, arbre] {
            // A tree of a scene replaced meanwhile is dropped.
            if (&arbre->scene() != scene_.get())
                return;
            arbre_ = arbre;
            emit arbreFaceArrive();
        });
    });
}

std::optional<PointFace3D> VueScene3D::pointFaceSous(QPointF pixel) const
{
    return arbre_ ? PointFaceSous(*arbre_, camera_, width(), height(), pixel)
                  : PointFaceSous(*scene_, camera_, width(), height(), pixel);
}

void VueScene3D::recoit(const std::shared_ptr<const Scene3D> &scene,
                        const std::shared_ptr<const std::vector<Triangle3D>> &triangles)
{
    if (scene != scene_)
        return;
    reduit_ = triangles;
    reduitACharger_ = true;
    if (glisse_)
        update();
    emit maillageReduitArrive();
}

void VueScene3D::setCamera(const Camera3D &camera)
{
    camera_ = camera;
    update();
}

void VueScene3D::initializeGL()
{
    initializeOpenGLFunctions();
    programme_.addShaderFromSourceCode(QOpenGLShader::Vertex, SourceSommets);
    programme_.addShaderFromSourceCode(QOpenGLShader::Fragment, SourceFragments);
    programme_.bindAttributeLocation("position", 0);
    programme_.bindAttributeLocation("couleur", 1);
    programme_.link();
    triangles_.create();
    lignes_.create();
    reduits_.create();
    aCharger_ = true;
    reduitACharger_ = true;
}

void VueScene3D::libere()
{
    triangles_.destroy();
    lignes_.destroy();
    reduits_.destroy();
}

// The reduced mesh into its buffer once it has come; none meanwhile.
void VueScene3D::chargeReduit()
{
    std::vector<Sommet> t;
    if (reduit_)
        AjouteFace(t, *reduit_);
    sommetsReduits_ = Charge(reduits_, t);
    reduitACharger_ = false;
}

// The scene into the face's and the lines' vertex buffers, lines grouped by width, drawn one
// width at a time.
void VueScene3D::charge()
{
    std::vector<Sommet> t;
    AjouteFace(t, scene_->triangles);
    sommetsTriangles_ = Charge(triangles_, t);

    std::vector<Sommet> l;
    morceauxLignes_.clear();
    largeursLignes_.clear();
    for (const int largeur : {1, 2, 3, 4}) {
        const int premier = static_cast<int>(l.size());
        for (const Ligne3D &ligne : scene_->lignes)
            if (std::min(ligne.largeur, 4) == largeur)
                for (size_t k = 1; k < ligne.points.size(); ++k) {
                    l.push_back(EnSommet(ligne.points[k - 1], ligne.couleur));
                    l.push_back(EnSommet(ligne.points[k], ligne.couleur));
                }
        morceauxLignes_.emplace_back(premier, static_cast<int>(l.size()) - premier);
        largeursLignes_.push_back(largeur);
    }
    Charge(lignes_, l);
    aCharger_ = false;
}

void VueScene3D::attributs(QOpenGLBuffer &tampon)
{
    tampon.bind();
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Sommet), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Sommet),
                          reinterpret_cast<const void *>(offsetof(Sommet, couleur)));
}

void VueScene3D::paintGL()
{
    if (aCharger_)
        charge();
    if (reduitACharger_)
        chargeReduit();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    programme_.bind();
    const double aspect = height() > 0 ? double(width()) / height() : 1;
    programme_.setUniformValue("mvp", EnQMatrix(camera_.projection(aspect, scene_->boite())) *
                                          EnQMatrix(camera_.vue()));
    const Vecteur3 oeil = camera_.oeil();
    programme_.setUniformValue("oeil", QVector3D(float(oeil.x), float(oeil.y), float(oeil.z)));
    programme_.setUniformValue("ambiance", float(AmbianceEclairage));
    // The face pushed back a little, so that lines lying on it show.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    programme_.setUniformValue("eclaire", 1.0f);
    // A large face turns through its reduced mesh; at rest it is drawn whole.
    const bool reduite = glisse_ && sommetsReduits_ > 0;
    attributs(reduite ? reduits_ : triangles_);
    const int sommets = reduite ? sommetsReduits_ : sommetsTriangles_;
    glDrawArrays(GL_TRIANGLES, 0, sommets);
    trianglesDessines_ = sommets / 3;
    glDisable(GL_POLYGON_OFFSET_FILL);
    programme_.setUniformValue("eclaire", 0.0f);
    attributs(lignes_);
    for (size_t k = 0; k < morceauxLignes_.size(); ++k) {
        glLineWidth(float(largeursLignes_[k] * devicePixelRatioF()));
        glDrawArrays(GL_LINES, morceauxLignes_[k].first, morceauxLignes_[k].second);
    }
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    programme_.release();
    glDisable(GL_DEPTH_TEST);
    dessineEtiquettes();
    ++images_;
}

// Over the picture, as the software renderer writes them. Straight into the frame buffer
// being drawn rather than through the widget: QWidget::grab() of the window redirects the
// widget's painters away from it, and the labels and legend were then lost from the picture.
void VueScene3D::dessineEtiquettes()
{
    QOpenGLPaintDevice appareil(size() * devicePixelRatioF());
    appareil.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&appareil);
    PainterCanvas canvas(painter, width(), height());
    DessineSurimpression3D(canvas, *scene_, camera_, format_);
}

void VueScene3D::mousePressEvent(QMouseEvent *event)
{
    souris_ = event->position();
    glisse_ = true;
}

void VueScene3D::mouseReleaseEvent(QMouseEvent *)
{
    glisse_ = false;
    update();
}

void VueScene3D::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF d = event->position() - souris_;
    souris_ = event->position();
    const bool deplace =
        (event->buttons() & Qt::RightButton) ||
        ((event->buttons() & Qt::LeftButton) && (event->modifiers() & Qt::ShiftModifier));
    if (deplace)
        camera_.deplace(d.x(), d.y(), height());
    else if (event->buttons() & Qt::LeftButton)
        camera_.orbite(-d.x() * DegresParPixel, d.y() * DegresParPixel);
    else {
        emit trouSurvole(TrouSous(*scene_, camera_, width(), height(), souris_), souris_);
        return;
    }
    update();
}

void VueScene3D::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (const int trou = TrouSous(*scene_, camera_, width(), height(), event->position()))
        emit trouDoubleClic(trou);
}

void VueScene3D::wheelEvent(QWheelEvent *event)
{
    camera_.zoom(std::pow(1.1, event->angleDelta().y() / 120.0));
    update();
}

} // namespace talvex
