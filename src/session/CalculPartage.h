#pragma once

#include "session/CalculEnFond.h"

#include <QDeadlineTimer>
#include <QObject>

#include <any>
#include <functional>
#include <map>
#include <optional>

namespace talvex
{

class DocumentTir;

// One kind of figures of the blast (the check and plan of the whole survey, the design of a
// front), made once per version of the document in the background and read by every window
// that shows them. Asked for by a key (a front, or 0 for the whole blast); one key is computed
// at a time. A result of an earlier version is dropped.
class CalculPartage : public QObject
{
    Q_OBJECT
public:
    // Runs in the worker thread for `cle`.
    using Calcul = std::function<std::any(const ContexteTir &, int cle, const SuiviConception &)>;

    CalculPartage(const DocumentTir &document, Calcul calcul, QObject *parent = nullptr);

    // The figures of `cle` at the document's version; none while they are being made, which
    // this starts when nothing is under way for `cle`, waiting `AttenteInterfaceMs` at most for
    // a short computation. One action starts two at most (the check and plan, a design), so the
    // interface is never held by them much longer.
    const std::any *demande(int cle);
    // The figures of `cle` when already made, else none; starts nothing.
    const std::any *connu(int cle) const;
    bool enCours(int cle) const;
    // The figures of `cle` now, waiting for those under way or making them in place; the
    // error of a computation that failed is raised again.
    const std::any &attendu(int cle);
    // Stops what is under way: its readers are told by `arrete`.
    void annule();
    // The document changed: everything known is dropped, what is under way stopped.
    void perime();

    // What is computed for each key; a test wraps it to hold it at a gate.
    const Calcul &calcul() const { return calcul_; }
    void setCalcul(Calcul calcul) { calcul_ = std::move(calcul); }

    // What the interface may be held by a computation it starts.
    static constexpr int AttenteInterfaceMs = 40;

signals:
    void pret(int cle);
    void avance(int cle, int faits, int total);
    void arrete(int cle);

private:
    void termine(quint64 version, const std::any &resultat);
    const std::any &faites(int cle);
    const std::any &conserve(int cle, std::any resultat);

    const DocumentTir &document_;
    Calcul calcul_;
    CalculEnFond travail_;
    int cleEnCours_ = 0;
    std::map<int, std::any> connus_; // at the document's version
};

} // namespace talvex
