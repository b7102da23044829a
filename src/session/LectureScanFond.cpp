/*
 * Runs a scan read in its own thread and hands the outcome back to the interface's thread through
 * queued calls. lance fills a Travail with what the thread needs, the thread writes its result or
 * error there, and termine reads it after the thread's end and emits one closing signal. Stopping
 * is a request through the annule flag.
 */
#include "session/LectureScanFond.h"

#include "format/ErreurConversion.h"

#include <optional>

namespace talvex
{

struct LectureScanFond::Travail {
    AssociationScan association;
    std::unique_ptr<TReleve> releve;
    Georeference georeference;
    SuiviLecture suivi;
    std::optional<FaceScanneeReleve> resultat;
    QString erreur;
    int dernier = -1; // the last progress told, in thousandths
};

LectureScanFond::LectureScanFond(QObject *parent) : QObject(parent) {}

LectureScanFond::~LectureScanFond()
{
    arrete();
}

void LectureScanFond::arrete()
{
    if (travail_)
        travail_->suivi.annule = true;
    // The wait precedes the resets: the thread uses Travail through a bare pointer, and a QThread
    // must not be destroyed while running.
    if (fil_)
        fil_->wait();
    fil_.reset();
    travail_.reset();
}

void LectureScanFond::lance(const AssociationScan &association, const TReleve &releve,
                            const Georeference &georeference)
{
    arrete();
    auto travail = std::make_shared<Travail>();
    travail->association = association;
    // The thread reads its own copy, so edits made during the read do not reach it.
    travail->releve = std::make_unique<TReleve>(releve);
    travail->georeference = georeference;
    Travail *t = travail.get();
    // Told from the reading thread, shown on the interface's: only when the figure changes.
    travail->suivi.progression = [this, t](double part) {
        // Truncated to thousandths: 0.4562 and 0.4568 both give 456, told once. The initial -1
        // lets a first 0 through.
        const int pourMille = static_cast<int>(part * 1000);
        if (pourMille == t->dernier)
            return;
        t->dernier = pourMille;
        QMetaObject::invokeMethod(
            this, [this, pourMille] { emit progression(pourMille); }, Qt::QueuedConnection);
    };
    travail->suivi.constructionFace = [this](int front) {
        QMetaObject::invokeMethod(
            this, [this, front] { emit constructionFace(front); }, Qt::QueuedConnection);
    };
    travail_ = travail;
    fil_.reset(QThread::create([t] {
        ReglagesScan reglages;
        reglages.repere = t->association.repere;
        try {
            t->resultat = LectureFaceScanneeReleve(t->association.fichier, *t->releve,
                                                   t->georeference, reglages, &t->suivi);
        } catch (const ErreurConversion &e) {
            t->erreur = e.message();
        }
    }));
    connect(fil_.get(), &QThread::finished, this, [this, travail] { termine(travail); });
    fil_->start();
}

void LectureScanFond::annule()
{
    if (travail_)
        travail_->suivi.annule = true;
}

bool LectureScanFond::enCours() const
{
    return travail_ && !travail_->suivi.annule;
}

void LectureScanFond::termine(const std::shared_ptr<Travail> &travail)
{
    // A finish queued by a read since replaced or stopped arrives with another Travail and is
    // ignored.
    if (travail != travail_)
        return;
    fil_->wait();
    fil_.reset();
    // Cleared before the signals, so that a slot may call lance at once; the handler's own shared
    // pointer keeps the results alive.
    travail_.reset();
    if (travail->suivi.annule)
        emit annulee();
    else if (travail->resultat)
        emit lu(travail->association, *travail->resultat);
    else
        emit echec(travail->erreur);
}

} // namespace talvex
