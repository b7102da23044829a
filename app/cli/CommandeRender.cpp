/*
 * Draws one view of a survey file at a fixed size, to a PNG file or as a text list of canvas
 * operations. The drawing always goes into a RecordingCanvas first: --ops prints that record, and
 * --png replays it on an image, so both outputs come from the same operations. The view is chosen
 * by --view, and its row in the view table decides whether a front is required.
 */
#include "CommandeRender.h"

#include "ArgumentsCli.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "ParametresTirCli.h"
#include "RetardsCli.h"
#include "Vue3DCli.h"
#include "VueDemandee.h"
#include "canvas/RecordingCanvas.h"
#include "files/EcritureAtomique.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "model/MessageFrontSansProfil.h"
#include "painter/PainterCanvas.h"
#include "print/PageTableau.h"
#include "tir/RangeesArriere.h"

#include <QBuffer>
#include <QImage>

#include <cstdio>
#include <memory>

namespace talvex
{

namespace
{

// The top view, the map or the 3-D view of a front no profile belongs to would be a blank
// drawing.
int FrontDemande(const TReleve &releve, const DescriptionVue &vue, const ArgumentsCli &arguments)
{
    // A view that does not follow a front gets 0, and --front is then neither required nor
    // checked.
    if (vue.suit != SuiviVue::Front)
        return 0;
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

// The view the row of --view makes, drawn as the window draws it, with the parameters, tracks
// and faces of the options.
void DessineVue(Canvas &canvas, const TReleve &releve, const ArgumentsCli &arguments,
                const FormatSettings &f)
{
    // A null description covers a missing --view as well as an unknown name, and the message lists
    // the names accepted.
    const DescriptionVue *description = VueNommee(arguments.option(QStringLiteral("--view")));
    if (!description)
        throw ErreurConversion(NomsVues(QStringLiteral("--view")) + QStringLiteral(" est attendu"));
    const std::unique_ptr<VueTir> vue = description->fabrique();
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    // The front is checked before VueDemandeeCli gathers the rest of the context, so a wrong
    // --front is reported first.
    const int front = FrontDemande(releve, *description, arguments);
    // Rows asked for on the command line that cannot be placed are refused, not left out.
    if (vue->placeRangees())
        MailleRangeesDe(parametres);
    const VueDemandee d =
        VueDemandeeCli(*description, *vue, releve, front, parametres, arguments, f);
    vue->dessine(canvas, d.contexte, d.etat, f);
}

void EcritPng(const RecordingCanvas &dessin, const QString &nomFichier)
{
    // The image has the size of the recording canvas, so the recorded coordinates fall on the same
    // pixels without scaling.
    QImage image(LargeurDessin, HauteurDessin, QImage::Format_RGB32);
    // QImage does not initialise its pixels, so whatever the drawing leaves uncovered would
    // otherwise hold arbitrary colours.
    image.fill(EnQColor(clWhite));
    {
        // The block ends the painter before the image is saved. Its canvas, declared after it, is
        // destroyed first.
        QPainter painter(&image);
        PainterCanvas canvas(painter, LargeurDessin, HauteurDessin);
        dessin.rejoue(canvas);
    }
    // The PNG is encoded in memory so that the file is written by a single EcritureAtomique call.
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
    // With neither option both sides are true, and with both options both are false. Either way
    // they are equal and the command is refused.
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
