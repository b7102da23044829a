// generer-releve: writes a made-up but realistic Korvane survey text for samples, tests and
// benchmarks, e.g. generer-releve --trous 12 --fronts 2 --texte samples/sample.txt
#include "GenerateurReleve.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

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

void ecris(const QString &nom, const QByteArray &contenu)
{
    QFile fichier(nom);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu) != contenu.size())
        echec(QStringLiteral("impossible d'écrire « %1 »").arg(nom));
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
    ecris(ligne.value(QStringLiteral("texte")), TexteInstrumentSimule(parametres(ligne)));
    return 0;
}
