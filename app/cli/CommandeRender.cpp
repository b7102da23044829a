#include "CommandeRender.h"

#include "ArgumentsCli.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "ParametresTirCli.h"
#include "ProfilDemande.h"
#include "canvas/RecordingCanvas.h"
#include "files/EcritureAtomique.h"
#include "files/TexteControle.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "model/MessageFrontSansProfil.h"
#include "painter/PainterCanvas.h"
#include "print/PageTableau.h"
#include "views/CarteBanquettes.h"
#include "views/DessinForages.h"
#include "views/DetailsProfil.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

#include <QBuffer>
#include <QImage>

#include <cstdio>
#include <memory>

namespace talvex
{

namespace
{

// The paint box's designed size.
constexpr int largeur = 772;
constexpr int hauteur = 718;

// What the window shows after choosing a profile: the view, the details' red hole, the hole's
// track.
void DessineProfil(Canvas &canvas, TReleve &releve, const ArgumentsCli &arguments,
                   const FormatSettings &f)
{
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    TProfil &profil = ProfilDemande(releve, arguments);
    afficheprofil(canvas, profil, parametres.banquettePrevueEffective(), f);
    Affichedonnee(canvas, profil, f);
    const Forages forages = ForagesCli(arguments, releve, f);
    if (const ForageMesure *forage = forages.du(profil))
        DessineForageProfil(canvas, profil, *forage);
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

// The top view of a front, with the tracks of its holes as the window draws them.
void DessineDessus(Canvas &canvas, const TReleve &releve, const ArgumentsCli &arguments,
                   const FormatSettings &f)
{
    const int front = FrontDemande(releve, arguments);
    DessineVuededessus(canvas, releve, front);
    if (const Forages forages = ForagesCli(arguments, releve, f); !forages.vide())
        DessineForagesDessus(canvas, releve, front, forages);
}

// The burden map with the planned burden, the stemming and the imported tracks.
void DessineCarte(Canvas &canvas, const TReleve &releve, const ArgumentsCli &arguments,
                  const FormatSettings &f)
{
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    const int front = FrontDemande(releve, arguments);
    DessineCarteBanquettes(canvas, releve, front, ParametresCarteDe(parametres),
                           ForagesCli(arguments, releve, f), f, nullptr,
                           FacesCli(arguments, releve, parametres));
}

void DessineVue(Canvas &canvas, TReleve &releve, const ArgumentsCli &arguments,
                const FormatSettings &f)
{
    const QString vue = arguments.option(QStringLiteral("--view"));
    if (vue == QStringLiteral("profil"))
        return DessineProfil(canvas, releve, arguments, f);
    if (vue == QStringLiteral("dessus"))
        return DessineDessus(canvas, releve, arguments, f);
    if (vue == QStringLiteral("carte"))
        return DessineCarte(canvas, releve, arguments, f);
    throw ErreurConversion(
        QStringLiteral("--view profil, --view dessus ou --view carte est attendu"));
}

void EcritPng(const RecordingCanvas &dessin, const QString &nomFichier)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(EnQColor(clWhite));
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, largeur, hauteur);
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
                            << OptionsFace(),
        1, DrapeauxParametres() << QStringLiteral("--ops") << DrapeauxForages() << DrapeauxFace());
    const QString png = arguments.option(QStringLiteral("--png"));
    if (png.isEmpty() == !arguments.drapeau(QStringLiteral("--ops")))
        throw ErreurConversion(QStringLiteral("--png FICHIER ou --ops est attendu, pas les deux"));
    const FormatSettings f = ReglagesFormat(arguments);
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatReleve::Releve, arguments.positionnels[0], *releve, f);
    RecordingCanvas dessin(largeur, hauteur);
    DessineVue(dessin, *releve, arguments, f);
    if (png.isEmpty())
        std::fputs(dessin.texte().toUtf8().constData(), stdout);
    else
        EcritPng(dessin, png);
    return 0;
}

} // namespace talvex
