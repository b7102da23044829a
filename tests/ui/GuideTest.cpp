/*
 * Opens the user guide with F1 and checks its window, its text and its pictures. The page is read
 * from the browser's document, and ImagesMontrees walks that document to load the pictures through
 * the same resource lookup as the browser. Triggering the command again must reuse the existing
 * browser.
 */
#include "FenetreEssai.h"

#include <QApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace talvex
{
namespace
{

using Guide = FenetreEssai;

// The pictures the page shows, each as the browser loads it: null when missing.
std::vector<std::pair<QString, QImage>> ImagesMontrees(QTextBrowser &texte)
{
    std::vector<std::pair<QString, QImage>> images;
    QTextDocument *document = texte.document();
    // Pictures sit in the text as fragments with an image format, so each block is searched
    // fragment by fragment.
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString nom = format.toImageFormat().name();
            const QVariant ressource = document->resource(QTextDocument::ImageResource, QUrl(nom));
            QImage image = ressource.value<QImage>();
            // The resource may come as a decoded image or as raw bytes. The bytes are tried
            // second; if there are none, the image stays null.
            if (image.isNull())
                image.loadFromData(ressource.toByteArray());
            images.emplace_back(nom, image);
        }
    return images;
}

// F1 in the window opens the guide shipped with the program, pictures included.
TEST_F(Guide, F1OuvreLeGuideEtSesImages)
{
    QAction *guide = action("GuideUtilisateur1");
    EXPECT_TRUE(menu("Aide1")->actions().contains(guide));
    EXPECT_EQ(guide->text(), QStringLiteral("&Guide de l'utilisateur"));
    EXPECT_EQ(guide->shortcut(), QKeySequence(Qt::Key_F1));
    // The key press reaches the command as a shortcut, which needs the window to be active.
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    QTest::keyClick(fenetre.get(), Qt::Key_F1);

    auto *texte = fenetre->findChild<QTextBrowser *>(QStringLiteral("TexteGuide"));
    ASSERT_NE(texte, nullptr);
    EXPECT_TRUE(texte->window()->isVisible());
    EXPECT_EQ(texte->window()->windowTitle(), QStringLiteral("Guide de l'utilisateur"));
    const QString page = texte->toPlainText();
    for (const char *sujet :
         {"Transfert Korvane", "Contrôle des banquettes", "Carte des banquettes",
          "Plan de chargement", ".tir", ".forages.csv", "talvex-cli render"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(sujet))) << sujet;

    const auto images = ImagesMontrees(*texte);
    // Without this minimum, a page with no pictures would pass the loop below unnoticed.
    EXPECT_GE(images.size(), 3u);
    // 772 by 718 is the size of the main window's drawing box before any resize. A null image
    // measures 0 by 0, so a missing picture fails here.
    for (const auto &[nom, image] : images)
        EXPECT_EQ(image.size(), QSize(772, 718)) << nom.toStdString();

    // Asked again, the same window comes back.
    guide->trigger();
    EXPECT_EQ(fenetre->findChildren<QTextBrowser *>().size(), 1);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

} // namespace
} // namespace talvex
