// generer-releve: writes a made-up but realistic Korvane survey text for samples, tests and
// benchmarks, and the same survey as a .rel, with its blast parameters (.tir) and a track
// file for a few holes (.forages.csv) if asked. The samples are made with
//   generer-releve --graine 3 --espacement 3,5 --surforation 1 --banquette-prevue 3,3
//                  --bourrage 2,8 --diametre 115 --densite 1,2 --texte samples/sample.txt
//                  --rel samples/sample.rel --tir samples/sample.tir
//                  --forages samples/sample.forages.csv
//   generer-releve --trous 100 --fronts 4 --points 99 --hauteur 18 --graine 7
//                  --texte samples/largest.txt
#include "GenerateurReleve.h"

#include "files/EcritureAtomique.h"
#include "files/FichierParametres.h"
#include "files/MiseEnFormeDonneesBrutes.h"
#include "files/SauvegardeReleve.h"
#include "format/DateTexte.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/GeometrieTrou.h"
#include "model/SaisieParametre.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

using namespace talvex;

namespace
{

struct Option {
    const char *nom;
    const char *aide;
};

constexpr Option options[] = {
    {"trous", "nombre de trous (profils)"},
    {"fronts", "nombre de fronts"},
    {"hauteur", "hauteur du front, m"},
    {"points", "points de front par profil"},
    {"bruit", "écart type de la rugosité et de la mesure, m"},
    {"graine", "graine du hasard"},
    {"inclinaison", "inclinaison des trous, degrés"},
    {"recul", "recul, m"},
    {"hauteur-mire", "hauteur de la mire, m"},
    {"espacement", "espacement des trous en tête, m, écrit dans le relevé"},
    {"surforation", "surforation, m : chaque trou reçoit la longueur forée qui l'atteint"},
    {"texte", "fichier du texte de l'instrument à écrire"},
    {"rel", "fichier de relevé (.rel) à écrire pour le même relevé"},
    {"tir", "fichier des paramètres de tir (.tir) à écrire, des options ci-dessous"},
    {"forages", "fichier de forages (.forages.csv) à écrire pour le même relevé"},
    {"traces", "nombre de trous du fichier de forages (3)"},
};

[[noreturn]] void echec(const QString &message)
{
    std::fprintf(stderr, "generer-releve : %s\n", qPrintable(message));
    std::exit(1);
}

// Either decimal separator.
double nombre(const QCommandLineParser &ligne, const char *option, double defaut)
{
    const QString nom = QString::fromLatin1(option);
    if (!ligne.isSet(nom))
        return defaut;
    bool ok = false;
    const double v = ligne.value(nom).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        echec(QStringLiteral("--%1 attend un nombre").arg(nom));
    return v;
}

// A blast parameter's option, "--" left out.
QString nomOption(const DescriptionParametre &d)
{
    return QString::fromLatin1(d.option).mid(2);
}

// The blast parameters given on the command line, read as the companion reads them.
ParametresTir parametresTir(const QCommandLineParser &ligne)
{
    ParametresTir p;
    for (const DescriptionParametre &d : DescriptionsParametres())
        if (ligne.isSet(nomOption(d)))
            p.*d.valeur = LectureParametre(d, ligne.value(nomOption(d)), FormatSettings::francais(),
                                           QString::fromLatin1(d.option));
    return p;
}

ParametresReleve parametres(const QCommandLineParser &l)
{
    ParametresReleve p;
    p.trous = static_cast<int>(nombre(l, "trous", p.trous));
    p.fronts = static_cast<int>(nombre(l, "fronts", p.fronts));
    p.hauteurFront = nombre(l, "hauteur", p.hauteurFront);
    p.pointsParProfil = static_cast<int>(nombre(l, "points", p.pointsParProfil));
    p.bruit = nombre(l, "bruit", p.bruit);
    p.graine = static_cast<unsigned>(nombre(l, "graine", p.graine));
    p.inclinaison = static_cast<int>(nombre(l, "inclinaison", p.inclinaison));
    p.recul = nombre(l, "recul", p.recul);
    p.hauteurMire = nombre(l, "hauteur-mire", p.hauteurMire);
    p.espacement = nombre(l, "espacement", p.espacement);
    if (l.isSet(QStringLiteral("surforation")))
        p.surforation = nombre(l, "surforation", 0);
    if (p.trous < 1 || p.trous > 100 || p.pointsParProfil < 0 || p.pointsParProfil > 99)
        echec(QStringLiteral("de 1 à 100 trous et de 0 à 99 points par profil"));
    if (p.espacement < 0)
        echec(QStringLiteral("--espacement doit être positif ou nul"));
    return p;
}

// The survey as "Profil des trous" builds it from the text, with the spacing and drilled
// lengths asked for.
std::unique_ptr<TReleve> releveCalcule(const QByteArray &texte, const ParametresReleve &p,
                                       const FormatSettings &f)
{
    auto brut = std::make_unique<TReleveBrut>();
    auto releve = std::make_unique<TReleve>();
    MiseEnFormeDonneesBrutes(texte, *brut);
    CalculReleveXYZ(*brut, *releve, StrToFloat(FloatToStrF(p.hauteurMire, 4, 2, f), f));
    releve->Chantier = QStringLiteral("Carrière des Essarts");
    releve->Palier = QStringLiteral("Palier 2");
    releve->Emplacement = QStringLiteral("Fronts nord");
    releve->Orientation = QStringLiteral("Nord-est");
    releve->Date = JourDepuisDate(QDate(2024, 5, 14));
    EspacementsEtLongueurs(*releve, p);
    return releve;
}

// Every file asked for; the survey saved on a French system.
void ecrisFichiers(const QCommandLineParser &ligne, const ParametresReleve &p,
                   const ParametresTir &tir)
{
    const QByteArray texte = TexteInstrumentSimule(p);
    EcritureAtomique(ligne.value(QStringLiteral("texte")), texte);
    const FormatSettings f = FormatSettings::francais();
    const auto releve = releveCalcule(texte, p, f);
    if (ligne.isSet(QStringLiteral("rel")))
        SauvegardeReleve(*releve, ligne.value(QStringLiteral("rel")), f);
    if (ligne.isSet(QStringLiteral("tir")))
        EnregistrementParametres(ligne.value(QStringLiteral("tir")), tir);
    if (ligne.isSet(QStringLiteral("forages"))) {
        const int traces = static_cast<int>(nombre(ligne, "traces", 3));
        EcritureAtomique(ligne.value(QStringLiteral("forages")),
                         TexteForagesSimule(*releve, traces, p.graine + 1));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser ligne;
    ligne.setApplicationDescription(QStringLiteral("Relevé Korvane simulé"));
    ligne.addHelpOption();
    for (const Option &o : options)
        ligne.addOption(
            {QString::fromLatin1(o.nom), QString::fromUtf8(o.aide), QStringLiteral("valeur")});
    for (const DescriptionParametre &d : DescriptionsParametres())
        ligne.addOption({nomOption(d), d.libelleAvecUnite(), QStringLiteral("valeur")});
    ligne.process(application);
    if (!ligne.isSet(QStringLiteral("texte")))
        echec(QStringLiteral("--texte FICHIER manquant"));
    // Options are checked before any file is written.
    const ParametresReleve p = parametres(ligne);
    try {
        ecrisFichiers(ligne, p, parametresTir(ligne));
    } catch (const ErreurConversion &e) {
        echec(e.message());
    }
    return 0;
}
