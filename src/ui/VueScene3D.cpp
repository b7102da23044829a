#include "ui/VueScene3D.h"

#include "painter/PainterCanvas.h"
#include "scene3d/DessinScene3D.h"
#include "scene3d/Eclairage3D.h"
#include "scene3d/MaillageReduit.h"
#include "scene3d/Selection3D.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace talvex
{

namespace
{

// Position, normal and colour: nine floats a vertex.
constexpr int Flottants = 9;
constexpr double DegresParPixel = 0.4;

// Lines carry no normal: the tiny offset keeps normalize defined, and `eclaire` 0 leaves
// their colour unlit.
const char *const SourceSommets = R"(#version 120
attribute vec3 position;
attribute vec3 normale;
attribute vec3 couleur;
uniform mat4 vue;
uniform mat4 projection;
uniform vec3 oeil;
uniform float ambiance;
uniform float eclaire;
varying vec3 teinte;
void main() {
    gl_Position = projection * vue * vec4(position, 1.0);
    vec3 versOeil = normalize(oeil - position);
    float cosinus = abs(dot(normalize(normale + vec3(1e-12)), versOeil));
    float e = mix(1.0, ambiance + (1.0 - ambiance) * cosinus, eclaire);
    teinte = couleur * e;
}
)";

const char *const SourceFragments = R"(#version 120
varying vec3 teinte;
void main() { gl_FragColor = vec4(teinte, 1.0); }
)";

void Ajoute(std::vector<float> &v, Vecteur3 p, Vecteur3 n, Couleur c)
{
    const QColor q = EnQColor(c);
    for (const double x :
         {p.x, p.y, p.z, n.x, n.y, n.z, double(q.redF()), double(q.greenF()), double(q.blueF())})
        v.push_back(static_cast<float>(x));
}

QMatrix4x4 EnQMatrix(const Matrice4 &m)
{
    return QMatrix4x4(m.data()).transposed();
}

} // namespace

VueScene3D::VueScene3D(const FormatSettings &f, QWidget *parent) : QOpenGLWidget(parent), format_(f)
{
    setMouseTracking(true);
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
    scene_ = std::move(scene);
    if (cadre)
        camera_ = Camera3D::DepuisStation(scene_);
    aCharger_ = true;
    update();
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
    programme_.bindAttributeLocation("normale", 1);
    programme_.bindAttributeLocation("couleur", 2);
    programme_.link();
    triangles_.create();
    lignes_.create();
    aCharger_ = true;
}

void VueScene3D::libere()
{
    triangles_.destroy();
    lignes_.destroy();
}

// The scene into the two vertex buffers: the face, then its reduced mesh when it is large;
// lines grouped by width, drawn one width at a time.
void VueScene3D::charge()
{
    std::vector<float> t;
    t.reserve(scene_.triangles.size() * 3 * Flottants);
    auto ajouteFace = [&t](const std::vector<Triangle3D> &triangles) {
        for (const Triangle3D &tri : triangles) {
            const Vecteur3 n = Vectoriel(tri.b - tri.a, tri.c - tri.a);
            for (const Vecteur3 p : {tri.a, tri.b, tri.c})
                Ajoute(t, p, n, tri.couleur);
        }
        return static_cast<int>(triangles.size() * 3);
    };
    sommetsTriangles_ = ajouteFace(scene_.triangles);
    sommetsReduits_ = scene_.triangles.size() > SeuilReduction
                          ? ajouteFace(MaillageReduit(scene_.triangles, CibleReduction))
                          : 0;
    triangles_.bind();
    triangles_.allocate(t.data(), static_cast<int>(t.size() * sizeof(float)));

    std::vector<float> l;
    morceauxLignes_.clear();
    largeursLignes_.clear();
    for (const int largeur : {1, 2, 3, 4}) {
        const int premier = static_cast<int>(l.size() / Flottants);
        for (const Ligne3D &ligne : scene_.lignes)
            if (std::min(ligne.largeur, 4) == largeur)
                for (size_t k = 1; k < ligne.points.size(); ++k) {
                    Ajoute(l, ligne.points[k - 1], {}, ligne.couleur);
                    Ajoute(l, ligne.points[k], {}, ligne.couleur);
                }
        morceauxLignes_.emplace_back(premier, static_cast<int>(l.size() / Flottants) - premier);
        largeursLignes_.push_back(largeur);
    }
    lignes_.bind();
    lignes_.allocate(l.data(), static_cast<int>(l.size() * sizeof(float)));
    aCharger_ = false;
}

void VueScene3D::paintGL()
{
    if (aCharger_)
        charge();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    programme_.bind();
    const double aspect = height() > 0 ? double(width()) / height() : 1;
    programme_.setUniformValue("vue", EnQMatrix(camera_.vue()));
    programme_.setUniformValue("projection", EnQMatrix(camera_.projection(aspect, scene_.boite())));
    const Vecteur3 oeil = camera_.oeil();
    programme_.setUniformValue("oeil", QVector3D(float(oeil.x), float(oeil.y), float(oeil.z)));
    programme_.setUniformValue("ambiance", float(AmbianceEclairage));
    auto attributs = [this](QOpenGLBuffer &tampon) {
        tampon.bind();
        for (int k = 0; k < 3; ++k) {
            programme_.enableAttributeArray(k);
            programme_.setAttributeBuffer(k, GL_FLOAT, 3 * k * int(sizeof(float)), 3,
                                          Flottants * int(sizeof(float)));
        }
    };
    // The face pushed back a little, so that lines lying on it show.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    programme_.setUniformValue("eclaire", 1.0f);
    attributs(triangles_);
    // A large face turns through its reduced mesh; at rest it is drawn whole.
    const bool reduite = glisse_ && sommetsReduits_ > 0;
    glDrawArrays(GL_TRIANGLES, reduite ? sommetsTriangles_ : 0,
                 reduite ? sommetsReduits_ : sommetsTriangles_);
    trianglesDessines_ = (reduite ? sommetsReduits_ : sommetsTriangles_) / 3;
    glDisable(GL_POLYGON_OFFSET_FILL);
    programme_.setUniformValue("eclaire", 0.0f);
    attributs(lignes_);
    for (size_t k = 0; k < morceauxLignes_.size(); ++k) {
        glLineWidth(float(largeursLignes_[k] * devicePixelRatioF()));
        glDrawArrays(GL_LINES, morceauxLignes_[k].first, morceauxLignes_[k].second);
    }
    for (int k = 0; k < 3; ++k)
        programme_.disableAttributeArray(k);
    programme_.release();
    glDisable(GL_DEPTH_TEST);
    dessineEtiquettes();
    ++images_;
}

// Over the picture, as the software renderer writes them.
void VueScene3D::dessineEtiquettes()
{
    QPainter painter(this);
    PainterCanvas canvas(painter, width(), height());
    DessineSurimpression3D(canvas, scene_, camera_, format_);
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
        emit trouSurvole(TrouSous(scene_, camera_, width(), height(), souris_), souris_);
        return;
    }
    update();
}

void VueScene3D::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (const int trou = TrouSous(scene_, camera_, width(), height(), event->position()))
        emit trouDoubleClic(trou);
}

void VueScene3D::wheelEvent(QWheelEvent *event)
{
    camera_.zoom(std::pow(1.1, event->angleDelta().y() / 120.0));
    update();
}

} // namespace talvex
