/*
 * Drives a recording canvas through a fixed series of drawing calls and checks the text it keeps,
 * one line per call. Both tests share the same drawing routine: the first compares the whole
 * transcript and the canvas size, the second replays one recording into another and then clears
 * the source.
 */
#include "canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace talvex;

namespace
{

void DessineDeTout(Canvas &c)
{
    c.FontName(QStringLiteral("Tahoma"));
    c.FontSize(8);
    c.FontSize(8);
    // The transcript prints colours with the blue byte first: clBlue comes out as FF0000, and this
    // orange as 008CFF.
    c.FontColor(clOrange);
    c.PenColor(clBlue);
    c.PenWidth(0);
    c.PenStyle(LineStyle::Dash);
    c.MoveTo(-3, 4);
    c.LineTo(10, 20);
    c.TextOut(5, 6, QStringLiteral("Écart 2,5"));
    c.Ellipse(1, 2, 7, 8);
    c.FillRect(0, 0, 772, 718);
    c.PenStyle(LineStyle::Solid);
    c.NewPage();
}

} // namespace

// Every call is kept in order, a property set twice to the same value included.
TEST(RecordingCanvas, TexteDesOperations)
{
    RecordingCanvas canvas(772, 718);
    DessineDeTout(canvas);
    EXPECT_EQ(canvas.texte(), QStringLiteral("FontName \"Tahoma\"\n"
                                             "FontSize 8\n"
                                             "FontSize 8\n"
                                             "FontColor 008CFF\n"
                                             "PenColor FF0000\n"
                                             "PenWidth 0\n"
                                             "PenStyle Dash\n"
                                             "MoveTo -3 4\n"
                                             "LineTo 10 20\n"
                                             "TextOut 5 6 \"Écart 2,5\"\n"
                                             "Ellipse 1 2 7 8\n"
                                             "FillRect 0 0 772 718\n"
                                             "PenStyle Solid\n"
                                             "NewPage\n"));
    EXPECT_EQ(canvas.Width(), 772);
    EXPECT_EQ(canvas.Height(), 718);
}

TEST(RecordingCanvas, RejoueSurUnAutreCanvas)
{
    RecordingCanvas source(772, 718);
    DessineDeTout(source);
    // The copy has another size on purpose: replaying must give identical lines, so coordinates
    // such as 772 718 are neither scaled nor clipped to 100 by 100.
    RecordingCanvas copie(100, 100);
    source.rejoue(copie);
    EXPECT_EQ(copie.lignes(), source.lignes());
    source.efface();
    EXPECT_TRUE(source.lignes().isEmpty());
}
