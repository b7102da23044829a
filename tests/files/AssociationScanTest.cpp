/*
 * Checks the JSON text that ties a survey to its scan: written for one survey path, read back
 * against the same or another path, and refused with an ErreurConversion when it is malformed. The
 * paths are plain strings, and no test here creates a file.
 */
#include "files/AssociationScan.h"
#include "format/ErreurConversion.h"

#include <gtest/gtest.h>

using namespace talvex;

// The scan is kept relative to the survey's folder, so a survey moved with its scan finds it.
TEST(AssociationScan, CheminRelatifAuReleve)
{
    const AssociationScan a{QStringLiteral("/chantier/scans/face.las"), RepereScan::Station};
    const QByteArray texte = TexteAssociationScan(a, QStringLiteral("/chantier/tirs/t.rel"));
    EXPECT_TRUE(texte.contains("\"fichier\": \"../scans/face.las\"")) << texte.constData();
    EXPECT_EQ(LectureAssociationScan(texte, QStringLiteral("/chantier/tirs/t.rel")), a);
    // The same text read for a survey in another folder: "../scans/face.las" taken from
    // /ailleurs/tirs gives /ailleurs/scans/face.las, so the scan follows the survey.
    EXPECT_EQ(LectureAssociationScan(texte, QStringLiteral("/ailleurs/tirs/t.rel")).fichier,
              QStringLiteral("/ailleurs/scans/face.las"));
    EXPECT_EQ(NomAssociationScan(QStringLiteral("/chantier/tirs/t.rel")),
              QStringLiteral("/chantier/tirs/t.scan"));
}

TEST(AssociationScan, TextesRefuses)
{
    const struct {
        const char *texte;
        const char *raison;
    } cas[] = {
        {R"({"format": "talvex-tir", "version": 1, "fichier": "f.las", "repere": "site"})",
         "« format » n'est pas « talvex-scan »"},
        {R"({"format": "talvex-scan", "version": 2, "fichier": "f.las", "repere": "site"})",
         "version inconnue"},
        {R"({"format": "talvex-scan", "version": 1, "fichier": "", "repere": "site"})",
         "« fichier » doit nommer le scan"},
        {R"({"format": "talvex-scan", "version": 1, "fichier": "f.las", "repere": "nord"})",
         "« repere » vaut « site » ou « station »"},
        {R"({"format": "talvex-scan", "version": 1, "version": 1})", "octet"},
    };
    // The last text repeats "version" and also lacks « fichier » and « repere »; its message must
    // still contain "octet".
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        try {
            LectureAssociationScan(c.texte, QStringLiteral("/t.rel"));
            // Reached only when the text was accepted; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepté";
        } catch (const ErreurConversion &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Fichier d'association de scan : ")));
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.raison)))
                << e.message().toStdString();
        }
    }
}
