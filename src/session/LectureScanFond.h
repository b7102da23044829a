#pragma once

#include "files/AssociationScan.h"
#include "files/FaceScanneeReleve.h"
#include "files/SuiviLecture.h"
#include "geometry/Georeference.h"
#include "model/Releve.h"

#include <QObject>
#include <QThread>

#include <memory>

namespace talvex
{

// A scan read and triangulated for the blast in a thread of its own, so that the window
// answers meanwhile: its progress told as it reads, a request to stop, and the faces handed
// back on the interface's thread. A read started again stops the one under way: the latest
// wins.
class LectureScanFond : public QObject
{
    Q_OBJECT
public:
    explicit LectureScanFond(QObject *parent = nullptr);
    // Stops a read under way and waits for its thread.
    ~LectureScanFond() override;

    // Reads `association` for a copy of `releve` placed by `georeference`.
    void lance(const AssociationScan &association, const TReleve &releve,
               const Georeference &georeference);
    void annule();
    // A read under way and not asked to stop.
    bool enCours() const;

signals:
    void progression(int pourMille);
    // The file read, the face of `front` is being made.
    void constructionFace(int front);
    void lu(const talvex::AssociationScan &association, const talvex::FaceScanneeReleve &lu);
    void echec(const QString &message);
    void annulee();

private:
    struct Travail;
    void termine(const std::shared_ptr<Travail> &travail);
    void arrete();

    std::shared_ptr<Travail> travail_;
    std::unique_ptr<QThread> fil_;
};

} // namespace talvex
