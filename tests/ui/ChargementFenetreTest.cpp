/*
 * Rewrites the date on the first line of a saved survey, opens it through the real window and
 * compares the dialogs and fields that result.
 */
#include "FenetreEssai.h"

#include <QFile>

namespace talvex
{
namespace
{

using ChargementFenetre = FenetreEssai;

// A survey written where dates read month first: the date is kept, and the user is told.
TEST_F(ChargementFenetre, DateDUnAutreFormatSignaleeApresLeChargement)
{
    const QString chemin = ecrit(ReleveEssai({{1, 1}}));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
    QByteArray contenu = fichier.readAll();
    ASSERT_TRUE(contenu.startsWith("15/03/2023\r\n"));
    // With 15 in second place the text can only read month first, so day 15 of month 3 is certain.
    contenu.replace(0, 10, "3/15/2023");
    // Emptying the file also moves the position back to 0 from the end where readAll() left it.
    fichier.resize(0);
    fichier.write(contenu);
    fichier.close();

    ouvre(chemin);
    EXPECT_EQ(
        dialogs.pris(),
        QStringList({QStringLiteral("open"),
                     QStringLiteral("message: Fichier « %1 », ligne 1 : la date « 3/15/2023 » "
                                    "ne suit pas le format de date du système ; elle est "
                                    "lue comme le 15/03/2023.")
                         .arg(chemin)}));
    EXPECT_EQ(edit("EdtDate")->text(), QStringLiteral("15/03/2023"));
    EXPECT_EQ(combo("CBoxProfil")->currentText(), QStringLiteral("1"));
}

} // namespace
} // namespace talvex
