#pragma once

#include "geometry/ConceptionFront.h"
#include "geometry/ContexteTir.h"

#include <QDeadlineTimer>
#include <QObject>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace talvex
{

// A computation of the blast made in a thread of its own, from the context of one version of
// the document (which nothing changes), so that the window answers and can stop it. One at a
// time: starting one stops the one under way, whose result is then dropped.
class CalculEnFond : public QObject
{
    Q_OBJECT
public:
    // Runs in the worker thread; may throw ConceptionInterrompue once `suivi` asks it to stop.
    // Any other error it throws becomes its result, as an EchecCalcul.
    using Calcul = std::function<std::any(const ContexteTir &, const SuiviConception &suivi)>;

    explicit CalculEnFond(QObject *parent = nullptr);
    // Stops what is under way and waits for the threads to end.
    ~CalculEnFond() override;

    void lance(const ContexteTir &contexte, quint64 version, Calcul calcul);
    // Waits until `echeance` at most for the computation under way; its result when it ended
    // meanwhile (it is then not announced by `termine`).
    std::optional<std::any> attend(QDeadlineTimer echeance);
    void arrete();
    bool enCours() const { return courant_ != nullptr; }
    // The version of the computation under way.
    quint64 versionEnCours() const;

signals:
    void avance(int faits, int total);
    // The result of the last computation started, made from the document at `version`.
    void termine(quint64 version, const std::any &resultat);

private:
    struct Travail;
    void finit(const std::shared_ptr<Travail> &travail);

    std::shared_ptr<Travail> courant_;
    std::vector<QThread *> fils_; // every thread not yet ended, stopped ones too
};

} // namespace talvex
