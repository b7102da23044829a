#include "canvas/ImageRetenue.h"

#include <gtest/gtest.h>

using namespace talvex;

// A clear of the whole surface starts the picture again with the settings in force, each once
// at its last value; a clear of less keeps what lies under it.
TEST(ImageRetenue, UnEffacementCompletRecommenceLImage)
{
    ImageRetenue image(100, 50);
    image.PenColor(clRed);
    image.FontName(QStringLiteral("Tahoma"));
    image.LineTo(10, 10);
    image.PenColor(clBlue);
    image.FillRect(0, 0, 99, 50); // short of the width: no new picture
    EXPECT_EQ(image.operations().size(), 5u);
    image.PenWidth(2);
    image.FillRect(-1, 0, 100, 60);
    EXPECT_EQ(image.lignes(),
              QStringList({QStringLiteral("FontName \"Tahoma\""), QStringLiteral("PenColor FF0000"),
                           QStringLiteral("PenWidth 2"), QStringLiteral("FillRect -1 0 100 60")}));
}

// Texts are measured in the font last set, before and after a new picture.
TEST(ImageRetenue, LesTextesSeMesurentDansLaPoliceEnCours)
{
    QStringList demandes;
    ImageRetenue image(100, 50, [&](const QString &police, int points, const QString &texte) {
        demandes << QStringLiteral("%1 %2 %3").arg(police).arg(points).arg(texte);
        return QSize(int(texte.size()) * 6, 12);
    });
    EXPECT_EQ(image.TailleTexte(QStringLiteral("ab")), QSize(12, 12));
    image.FontName(QStringLiteral("Arial"));
    image.FontSize(9);
    image.FontSize(0); // no size: the last one stays
    image.FillRect(0, 0, 100, 50);
    image.TailleTexte(QStringLiteral("x"));
    EXPECT_EQ(demandes, QStringList({QStringLiteral(" 0 ab"), QStringLiteral("Arial 9 x")}));
    EXPECT_EQ(ImageRetenue(10, 10).TailleTexte(QStringLiteral("x")), QSize());
}
