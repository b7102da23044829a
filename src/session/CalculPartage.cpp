/*
 * Keeps the computed figures by key and has a single background worker make the missing ones.
 * demande starts a computation and may come back empty-handed, while attendu does not return
 * without figures or an exception. Results from either path, or from the worker's termine signal,
 * go through conserve, which stores them and emits pret. cleEnCours_ says which key the worker's
 * signals are about, since the worker knows only versions.
 */
#include "session/CalculPartage.h"

#include "format/ErreurConversion.h"
#include "session/DocumentTir.h"
#include "session/EchecCalcul.h"

namespace talvex
{

CalculPartage::CalculPartage(const DocumentTir &document, Calcul calcul, QObject *parent)
    : QObject(parent), document_(document), calcul_(std::move(calcul))
{
    connect(&travail_, &CalculEnFond::termine, this, &CalculPartage::termine);
    connect(&travail_, &CalculEnFond::avance, this,
            [this](int faits, int total) { emit avance(cleEnCours_, faits, total); });
}

const std::any *CalculPartage::demande(int cle)
{
    if (const std::any *r = connu(cle))
        return r;
    if (enCours(cle))
        return nullptr;
    // Set before lance, as results are filed under it. If key 0 is under way and 3 is asked for,
    // lance stops 0 and its result is never stored.
    cleEnCours_ = cle;
    travail_.lance(document_.contexte(), document_.version(),
                   [calcul = calcul_, cle](const ContexteTir &c, const SuiviConception &s) {
                       return calcul(c, cle, s);
                   });
    // Only the one who starts it waits: the windows that read it after never add to the wait.
    if (auto fait = travail_.attend(QDeadlineTimer(AttenteInterfaceMs)))
        return &conserve(cle, std::move(*fait));
    return nullptr;
}

const std::any *CalculPartage::connu(int cle) const
{
    const auto r = connus_.find(cle);
    return r == connus_.end() ? nullptr : &r->second;
}

bool CalculPartage::enCours(int cle) const
{
    // A run begun at an older version does not count, so demande replaces it instead of waiting
    // for it.
    return travail_.enCours() && cleEnCours_ == cle &&
           travail_.versionEnCours() == document_.version();
}

const std::any &CalculPartage::attendu(int cle)
{
    const std::any &figures = faites(cle);
    if (const auto *echec = std::any_cast<EchecCalcul>(&figures))
        throw ErreurConversion(echec->message);
    return figures;
}

const std::any &CalculPartage::faites(int cle)
{
    if (const std::any *r = connu(cle))
        return *r;
    // attend gives nothing if the run ended without a result; the figures are then made in place
    // below, where an exception goes straight to the caller instead of becoming an EchecCalcul.
    if (enCours(cle))
        if (auto fait = travail_.attend(QDeadlineTimer(QDeadlineTimer::Forever)))
            return conserve(cle, std::move(*fait));
    return conserve(cle, calcul_(document_.contexte(), cle, {}));
}

void CalculPartage::annule()
{
    if (!travail_.enCours())
        return;
    // Stopped before the signal, so that readers told by it already find enCours false.
    travail_.arrete();
    emit arrete(cleEnCours_);
}

void CalculPartage::perime()
{
    travail_.arrete();
    connus_.clear();
}

void CalculPartage::termine(quint64 version, const std::any &resultat)
{
    if (version == document_.version())
        conserve(cleEnCours_, resultat);
}

// Told to every reader, whoever asked.
const std::any &CalculPartage::conserve(int cle, std::any resultat)
{
    // Map nodes do not move when other keys are added, so the reference stays valid until perime
    // clears the map.
    const std::any &r = connus_.insert_or_assign(cle, std::move(resultat)).first->second;
    emit pret(cle);
    return r;
}

} // namespace talvex
