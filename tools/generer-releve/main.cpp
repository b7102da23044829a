// generer-releve: writes a made-up but realistic Korvane survey text for samples, tests and
// benchmarks, and the same survey as a .rel. The samples are made with
//   generer-releve --texte samples/sample.txt --rel samples/sample.rel
//   generer-releve --trous 100 --fronts 4 --points 99 --hauteur 18 --graine 7
//                  --texte samples/largest.txt
#include "GenerateurReleve.h"

#include "files/EcritureAtomique.h"
#include "files/MiseEnFormeDonneesBrutes.h"
#include "files/SauvegardeReleve.h"
#include "format/DateTexte.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/GeometrieTrou.h"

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
    {"texte", "fichier du texte de l'instrument à écrire"},
    {"rel", "fichier de relevé (.rel) à écrire pour le même relevé"},
};

[[noreturn]] void echec(const QString &message)
{
    std::fprintf(stderr, "generer-releve : %s\n", qPrintable(message));
    std::exit(1);
}

double nombre(const QCommandLineParser &ligne, const char *nom, double defaut)
{
    if (!ligne.isSet(QString::fromLatin1(nom)))
        return defaut;
    bool ok = false;
    const double v = ligne.value(QString::fromLatin1(nom)).toDouble(&ok);
    if (!ok)
        echec(QStringLiteral("--%1 attend un nombre").arg(QString::fromLatin1(nom)));
    return v;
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
    if (p.trous < 1 || p.trous > 100 || p.pointsParProfil < 0 || p.pointsParProfil > 99)
        echec(QStringLiteral("de 1 à 100 trous et de 0 à 99 points par profil"));
    return p;
}

// The survey as "Profil des trous" builds it from the text, saved on a French system.
void ecrisReleve(const QString &nom, const QByteArray &texte, const ParametresReleve &p)
{
    const FormatSettings f = FormatSettings::francais();
    auto brut = std::make_unique<TReleveBrut>();
    auto releve = std::make_unique<TReleve>();
    MiseEnFormeDonneesBrutes(texte, *brut);
    CalculReleveXYZ(*brut, *releve, StrToFloat(FloatToStrF(p.hauteurMire, 4, 2, f), f));
    releve->Chantier = QStringLiteral("Carrière des Essarts");
    releve->Palier = QStringLiteral("Palier 2");
    releve->Emplacement = QStringLiteral("Fronts nord");
    releve->Orientation = QStringLiteral("Nord-est");
    releve->Date = JourDepuisDate(QDate(2024, 5, 14));
    SauvegardeReleve(*releve, nom, f);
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
    ligne.process(application);
    if (!ligne.isSet(QStringLiteral("texte")))
        echec(QStringLiteral("--texte FICHIER manquant"));
    const ParametresReleve p = parametres(ligne);
    const QByteArray texte = TexteInstrumentSimule(p);
    try {
        EcritureAtomique(ligne.value(QStringLiteral("texte")), texte);
        if (ligne.isSet(QStringLiteral("rel")))
            ecrisReleve(ligne.value(QStringLiteral("rel")), texte, p);
    } catch (const ErreurConversion &e) {
        echec(e.message());
    }
    return 0;
}
