#pragma once

#include "session/ResultatsTir.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace talvex
{

class DocumentTir;

// A front design made in a thread of its own, from copies of the document's inputs, so that
// the window answers and can stop it. One at a time: starting one stops the one under way,
// whose result is then dropped.
class ConceptionEnFond : public QObject
{
    Q_OBJECT
public:
    explicit ConceptionEnFond(QObject *parent = nullptr);
    // Stops what is under way and waits for it: it ends at its next hole.
    ~ConceptionEnFond() override;

    void lance(const DocumentTir &document, int numeroFront);
    // Waits at most `ms` for the design under way; the design when it ended meanwhile (it is
    // then not announced by `termine`).
    std::optional<ConceptionDuFront> attend(int ms);
    void arrete();
    bool enCours() const { return courant_ != nullptr; }

signals:
    void avance(int faits, int total);
    // The design of `numeroFront` made from the document at `version`.
    void termine(int numeroFront, quint64 version, const talvex::ConceptionDuFront &c);

private:
    struct Travail;
    void finit(const std::shared_ptr<Travail> &travail);

    std::shared_ptr<Travail> courant_;
    std::vector<QThread *> fils_; // every thread not yet ended, stopped ones too
};

} // namespace talvex
