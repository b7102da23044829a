/*
 * Prints a 3-D scene on a landscape page under the common front heading. The scene and camera come
 * ready from the caller; the picture is drawn through a ScaledCanvas that maps a surface 718 units
 * high onto the page's frame.
 */
#include "print/PageVue3D.h"

#include "canvas/ScaledCanvas.h"
#include "format/Arrondi.h"
#include "print/EnTetePageFront.h"
#include "print/PageCarte.h"
#include "print/TexteImprime.h"
#include "scene3d/DessinScene3D.h"

namespace talvex
{

namespace
{

using C = CadreCartePage;

// Drawn on a surface as high as the window's paint box, as wide as the page gives at the
// same scale, like the map.
constexpr int HauteurImage = 718;
constexpr double Droite = LargeurPaysage - 1.5;

} // namespace

void ImprimePageVue3D(Page &page, const TReleve &releve, int numfront, const QString &titre,
                      const Scene3D &scene, const Camera3D &camera, const ParametresCarte &p,
                      const FormatSettings &f)
{
    // The legend must match the scene's colouring: by firing time when `scene.retards` is set,
    // else by distance to the charged parts.
    EnTetePageFront(page, LargeurPaysage - 1, HauteurPaysage - 1, titre, releve, numfront,
                    {&ParametresTir::banquettePrevue, p.banquettePrevue},
                    {&ParametresTir::bourrage, p.bourrage},
                    scene.retards
                        ? QStringLiteral("Charges colorées par leur temps de tir, face en "
                                         "gris, trous prévus en rouge, forages en magenta")
                        : QStringLiteral("Face colorée par sa distance aux parties "
                                         "chargées, trous prévus en rouge, charges en "
                                         "noir, forages en magenta"),
                    f);
    // The height fixes the scale and the width follows from it. A frame 1436 pixels high gives
    // 1436 / 718 = 2, and 2400 pixels across then make a surface 1200 units wide.
    const double echelle = (C::Bas - C::Haut) * page.PixelsParCmY / HauteurImage;
    const int largeur = Round((Droite - C::Gauche) * page.PixelsParCmX / echelle);
    ScaledCanvas image(page.canvas(), QPoint(page.x(C::Gauche), page.y(C::Haut)), echelle, largeur,
                       HauteurImage);
    page.Police(Arial, 8, clBlack);
    DessineScene3D(image, scene, camera, f);
}

} // namespace talvex
