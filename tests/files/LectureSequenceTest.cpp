/*
 * Reads short delay files held in memory and checks the records they give, then the message raised
 * for a series of faulty ones. Both tests parse with the same French settings, so the comma is the
 * configured decimal separator throughout.
 */
#include "files/LectureSequence.h"
#include "format/ErreurConversion.h"

#include <gtest/gtest.h>

using namespace talvex;

namespace
{

const FormatSettings fr = FormatSettings::francais();

} // namespace

// A header, blank lines, CR LF and either decimal separator.
TEST(LectureSequence, RetardsParTrou)
{
    const std::vector<RetardImpose> r =
        LectureSequence("front;rangée;position;retard_ms\r\n1;1;2;17,5\r\n\r\n1;2;1;42.25\n", fr);
    // Stops the test on a wrong count, since the lines below index r[0] and r[1].
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].front, 1);
    EXPECT_EQ(r[0].rangee, 1);
    EXPECT_EQ(r[0].position, 2);
    EXPECT_DOUBLE_EQ(r[0].retard, 17.5);
    EXPECT_DOUBLE_EQ(r[1].retard, 42.25);
    EXPECT_EQ(NomSequenceAssocie(QStringLiteral("/d/chantier.rel")),
              QStringLiteral("/d/chantier.sequence.csv"));
}

TEST(LectureSequence, LigneFautiveNommee)
{
    // A repeated hole is refused at its second line instead of replacing the first delay, and a
    // header with no data is an error, not an empty result.
    const struct {
        QByteArray texte;
        const char *message;
    } cas[] = {
        {"1;1;2\n", "Fichier de séquence, ligne 1 : 3 champs au lieu de 4"},
        {"1;1;1;0\n1;7;1;5\n", "ligne 2 : rangée « 7 » n'est pas un nombre entier de 1 à 6"},
        {"1;1;0;5\n", "ligne 1 : position « 0 » n'est pas un nombre entier"},
        {"1;1;1;0\nx;1;1;5\n", "ligne 2 : front « x » n'est pas un nombre entier"},
        {"1;1;1;-1\n", "ligne 1 : retard « -1 » hors de 0 à 100 000 ms"},
        {"1;1;1;nan\n", "ligne 1 : retard « nan » hors de 0 à 100 000 ms"},
        {"1;1;1;5\n1;1;1;9\n", "ligne 2 : le trou 1 de la rangée 1 au front 1 a déjà son retard"},
        {"front;rangée;position;retard_ms\n", "Le fichier de séquence ne donne aucun retard"},
    };
    for (const auto &c : cas) {
        try {
            LectureSequence(c.texte, fr);
            ADD_FAILURE() << c.texte.constData();
        } catch (const ErreurConversion &e) {
            // Compares by inclusion because most entries hold only the part of the message from
            // the line number on.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message)))
                << e.message().toStdString();
        }
    }
}
