#pragma once

#include "geometry/ReglagesScan.h"

#include <QByteArray>
#include <QString>

namespace talvex
{

// The scan a blast's faces come from, kept beside the survey as FILE.scan: the scan's file,
// written relative to the survey's folder so that a survey moved with its scan still finds it,
// and the frame its coordinates are in.
struct AssociationScan {
    QString fichier; // absolute once read
    RepereScan repere = RepereScan::Site;

    bool operator==(const AssociationScan &) const = default;
};

// FILE.scan beside the survey FILE.rel.
QString NomAssociationScan(const QString &nomReleve);

QByteArray TexteAssociationScan(const AssociationScan &a, const QString &nomReleve);
// Throws ErreurConversion with the French reason for a text that is not an association.
AssociationScan LectureAssociationScan(const QByteArray &texte, const QString &nomReleve);

AssociationScan ChargementAssociationScan(const QString &nomReleve);
void EnregistrementAssociationScan(const QString &nomReleve, const AssociationScan &a);

} // namespace talvex
