#include "ui/ParametresMemorises.h"

#include "files/FichierParametres.h"
#include "format/ErreurConversion.h"
#include "ui/ReglagesUtilisateur.h"

namespace talvex
{

namespace
{

const QString Cle = QStringLiteral("ParametresTir");

} // namespace

ParametresTir ParametresMemorises()
{
    const QByteArray texte = ReglagesUtilisateur().value(Cle).toByteArray();
    if (!texte.isEmpty()) {
        try {
            return LectureParametres(texte);
        } catch (const ErreurConversion &) {
            // Settings spoilt by hand or by another version: the first run's values.
        }
    }
    ParametresTir p;
    p.diametre = 115;
    p.densite = 1.2;
    return p;
}

void MemoriseParametres(const ParametresTir &p)
{
    // Written only when they change: each write waits for the disk, and opening a survey
    // without its own parameters hands back the ones already kept.
    // The shot-firer and the product carry over to the next blast; its date does not.
    ParametresTir memorises = p;
    memorises.dateTir = QDateTime();
    QSettings r = ReglagesUtilisateur();
    const QByteArray texte = TexteParametres(memorises);
    if (r.value(Cle).toByteArray() != texte)
        r.setValue(Cle, texte);
}

} // namespace talvex
