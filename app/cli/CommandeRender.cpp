#include "CommandeRender.h"

#include "ArgumentsCli.h"
#include "ContexteCli.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "ParametresTirCli.h"
#include "ProfilDemande.h"
#include "RetardsCli.h"
#include "Vue3DCli.h"
#include "canvas/RecordingCanvas.h"
#include "files/EcritureAtomique.h"
#include "files/TexteControle.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "model/MessageFrontSansProfil.h"
#include "painter/PainterCanvas.h"
#include "print/PageTableau.h"
#include "print/TrousDessus.h"
#include "scene3d/DessinScene3D.h"
#include "tir/TrousDuTir.h"
#include "views/CarteBanquettes.h"
#include "views/ImageVue.h"
#include "views/TableVues.h"

#include <QBuffer>
#include <QImage>

#include <cstdio>
#include <iterator>
#include <memory>

namespace talvex
{

namespace
{

// What the window shows after choosing a profile: the view, the details' red hole, the hole's
// track.
void DessineProfil(Canvas &canvas, TReleve &releve, const ArgumentsCli &arguments,
                   const FormatSettings &f)
{
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    TProfil &profil = ProfilDemande(releve, arguments);
    DessineImageProfil(canvas, profil, parametres.banquettePrevueEffective(),
                       ForagesCli(arguments, releve, f), f);
}

// The top view or the map of a front no profile belongs to would be a blank drawing.
int FrontDemande(const TReleve &releve, const ArgumentsCli &arguments)
{
    const QString front = arguments.option(QStringLiteral("--front"));
    if (front.isEmpty())
        throw ErreurConversion(QStringLiteral("--front F est attendu avec --view %1")
                                   .arg(arguments.option(QStringLiteral("--view"))));
    const int numero = StrToInt(front);
    if (PremierProfilDuFront(releve, numero) == 0)
        throw ErreurConversion(
            MessageFrontSansProfil(numero, QStringLiteral("rien n'est dessiné")));
    return numero;
}

// The top view of a front, with the tracks of its holes as the window draws them, the rows
// behind the front when there are, and with --retards the firing times and order.
void DessineDessus(Canvas &canvas, const TReleve &releve, const ArgumentsCli &arguments,
                   const FormatSettings &f)
{
    const int front = FrontDemande(releve, arguments);
    const ParametresTir p = ParametresTirCli(arguments, f).parametres;
    const bool retards = arguments.drapeau(QStringLiteral("--retards"));
    const std::vector<TrouDessus> trous =
        p.rangeesEffectives() > 1 || retards
            ? TrousDessus(TrousDuFront(releve, front, p), p,
                          retards ? RetardsCli(arguments, f) : std::vector<RetardImpose>{}, retards)
            : std::vector<TrouDessus>{};
    DessineImageDessus(canvas, releve, front, ForagesCli(arguments, releve, f), trous, f);
}

// The burden map with the planned burden, the stemming and the imported tracks.
void DessineCarte(Canvas &canvas, const TReleve &releve, const ArgumentsCli &arguments,
                  const FormatSettings &f)
{
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    const int front = FrontDemande(releve, arguments);
    DessineCarteBanquettes(canvas,
                           ContexteCli(arguments, releve, parametres, f, {true, false, true}),
                           front, ParametresCarteDe(parametres), f);
}

// The front in space, from the station unless turned.
void DessineVue3D(Canvas &canvas, const TReleve &releve, const ArgumentsCli &arguments,
                  const FormatSettings &f)
{
    const Scene3D scene = SceneCli(releve, FrontDemande(releve, arguments), arguments, f);
    DessineScene3D(canvas, scene, CameraCli(scene, arguments, f), f);
}

// Each drawing, taking the survey as the profile view does (it computes the hole chosen).
template <auto Dessine>
void DessinVue(Canvas &canvas, TReleve &releve, const ArgumentsCli &arguments,
               const FormatSettings &f)
{
    Dessine(canvas, releve, arguments, f);
}

// The companion's drawing of each row of the view table, in its order.
constexpr void (*Dessins[])(Canvas &, TReleve &, const ArgumentsCli &, const FormatSettings &) = {
    DessinVue<DessineProfil>, DessinVue<DessineDessus>, DessinVue<DessineCarte>,
    DessinVue<DessineVue3D>};
static_assert(std::size(Dessins) == static_cast<std::size_t>(Vue::Vue3D) + 1);

void DessineVue(Canvas &canvas, TReleve &releve, const ArgumentsCli &arguments,
                const FormatSettings &f)
{
    const DescriptionVue *vue = VueNommee(arguments.option(QStringLiteral("--view")));
    if (!vue)
        throw ErreurConversion(NomsVues(QStringLiteral("--view")) + QStringLiteral(" est attendu"));
    Dessins[static_cast<std::size_t>(vue->vue)](canvas, releve, arguments, f);
}

void EcritPng(const RecordingCanvas &dessin, const QString &nomFichier)
{
    QImage image(LargeurDessin, HauteurDessin, QImage::Format_RGB32);
    image.fill(EnQColor(clWhite));
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, LargeurDessin, HauteurDessin);
        dessin.rejoue(canvas);
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    EcritureAtomique(nomFichier, octets);
}

} // namespace

int CommandeRender(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        OptionsParametres() << QStringLiteral("--view") << QStringLiteral("--profil")
                            << QStringLiteral("--front") << QStringLiteral("--forages")
                            << QStringLiteral("--png") << QStringLiteral("--locale")
                            << QStringLiteral("--sequence") << OptionsCamera() << OptionCouleurs3D()
                            << OptionsFace(),
        1,
        DrapeauxParametres() << QStringLiteral("--ops") << QStringLiteral("--retards")
                             << DrapeauxForages() << DrapeauxSequence() << DrapeauxFace());
    const QString png = arguments.option(QStringLiteral("--png"));
    if (png.isEmpty() == !arguments.drapeau(QStringLiteral("--ops")))
        throw ErreurConversion(QStringLiteral("--png FICHIER ou --ops est attendu, pas les deux"));
    const FormatSettings f = ReglagesFormat(arguments);
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatReleve::Releve, arguments.positionnels[0], *releve, f);
    RecordingCanvas dessin(LargeurDessin, HauteurDessin);
    DessineVue(dessin, *releve, arguments, f);
    if (png.isEmpty())
        std::fputs(dessin.texte().toUtf8().constData(), stdout);
    else
        EcritPng(dessin, png);
    return 0;
}

} // namespace talvex
