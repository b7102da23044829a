#include "CommandeReceive.h"

#include "ArgumentsCli.h"
#include "files/EcritureAtomique.h"
#include "files/EcriturePossible.h"
#include "format/ErreurConversion.h"
#include "transfer/ProcedureTransfert.h"
#include "transfer/QtSerialLink.h"

#include <QEventLoop>

#include <cstdio>

namespace talvex
{

namespace
{

constexpr int StatutIncomplet = 3;

QString optionObligatoire(const ArgumentsCli &arguments, const QString &nom)
{
    const QString valeur = arguments.option(nom);
    if (valeur.isEmpty())
        throw ErreurConversion(QStringLiteral("option %1 manquante").arg(nom));
    return valeur;
}

// Flushed at once: a script waits for "Appuyer sur une touche …" before starting the
// instrument.
void journal(const QString &ligne)
{
    std::fprintf(stderr, "%s\n", ligne.toUtf8().constData());
    std::fflush(stderr);
}

// Runs "Transfert" until the instrument falls silent or the link breaks.
void attendsFinTransfert(ProcedureTransfert &procedure)
{
    QEventLoop boucle;
    QObject::connect(&procedure, &ProcedureTransfert::etatChange, &boucle,
                     [&boucle](EtatTransfert etat) {
                         if (etat == EtatTransfert::Repos)
                             boucle.quit();
                     });
    procedure.transfere();
    boucle.exec();
}

// Whatever arrived is written, even cut short, so a user can replay or mend it. The
// journal has already said how the transfer ended.
int conserveTexte(const ProcedureTransfert &procedure, const QString &erreur, const QString &sortie)
{
    if (!procedure.TexteTransfere().isEmpty())
        EcritureAtomique(sortie, procedure.TexteTransfere());
    if (!erreur.isEmpty())
        throw ErreurConversion(erreur);
    if (!procedure.DonneesTransferees())
        return 1;
    return procedure.TexteComplet() ? 0 : StatutIncomplet;
}

} // namespace

int CommandeReceive(const QStringList &mots)
{
    const ArgumentsCli arguments =
        LectureArguments(mots, {QStringLiteral("--port"), QStringLiteral("--out")}, 0);
    const QString port = optionObligatoire(arguments, QStringLiteral("--port"));
    const QString sortie = optionObligatoire(arguments, QStringLiteral("--out"));
    // Refused before the instrument sends rather than after a whole transfer.
    VerifieEcriturePossible(sortie);

    QtSerialLink link;
    ProcedureTransfert procedure(link);
    QObject::connect(&procedure, &ProcedureTransfert::journal, &journal);
    QString erreur;
    QObject::connect(&procedure, &ProcedureTransfert::erreur,
                     [&erreur](const QString &message) { erreur = message; });
    if (!procedure.connecte(port))
        throw ErreurConversion(erreur);
    attendsFinTransfert(procedure);
    return conserveTexte(procedure, erreur, sortie);
}

} // namespace talvex
