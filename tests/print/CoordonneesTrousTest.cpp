#include "canvas/RecordingCanvas.h"
#include "print/PageCoordonneesTrous.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace talvex;

namespace
{

// The texts of the page, in drawing order.
QStringList Textes(const RecordingCanvas &canvas)
{
    static const QRegularExpression texte(QStringLiteral("^TextOut -?\\d+ -?\\d+ \"(.*)\"$"));
    QStringList textes;
    for (const QString &ligne : canvas.lignes())
        if (const auto m = texte.match(ligne); m.hasMatch())
            textes << m.captured(1);
    return textes;
}

// A vertical hole 12 m long, head at (25, 4, 10), in front 1; another front's hole not listed.
TReleve ReleveVertical()
{
    TReleve r;
    TProfil &p = r.ProfilTrous[1];
    p.NumeroFront = 1;
    p.NumeroTrou = 7;
    p.LongueurForee = 12;
    p.TeteTrou = {25, 4, 10};
    r.ProfilTrous[2] = p;
    r.ProfilTrous[2].NumeroFront = 2;
    r.ProfilTrous[2].NumeroTrou = 8;
    return r;
}

} // namespace

// Head and toe worked by hand: the survey's own coordinates without a georeference; with the
// station at (1000, 2000, 100) and angle 0 bearing east, X goes east and Y (angle 270) north.
TEST(CoordonneesTrous, TeteEtPiedDansLeRepereDuReleveOuDuSite)
{
    const TReleve r = ReleveVertical();
    const FormatSettings f = FormatSettings::francais();
    struct Cas {
        ParametresTir parametres;
        QStringList attendu;
    };
    ParametresTir site;
    site.est = 1000;
    site.nord = 2000;
    site.altitude = 100;
    site.gisement = 90;
    const Cas cas[] = {
        {{}, {"7", "25,00", "4,00", "10,00", "25,00", "4,00", "-2,00"}},
        {site, {"7", "1025,00", "2004,00", "110,00", "1025,00", "2004,00", "98,00"}},
    };
    for (const Cas &c : cas) {
        RecordingCanvas canvas(0, 0);
        Page page(canvas, 100, 100);
        ImprimeCoordonneesTrous(page, r, 1, c.parametres, f);
        const QStringList textes = Textes(canvas);
        ASSERT_GE(textes.size(), 7);
        EXPECT_EQ(textes.mid(textes.size() - 7), c.attendu);
        EXPECT_FALSE(textes.contains(QStringLiteral("8")));
        EXPECT_EQ(textes.contains(QStringLiteral("Est tête")), c.parametres.georeference());
    }
}
