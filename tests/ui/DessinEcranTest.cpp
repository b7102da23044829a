// The paint box on the screen: the views' 772 x 718 drawing, scaled to the room the window
// gives it.

#include "FenetreEssai.h"

#include <QStatusBar>

#include "canvas/RecordingCanvas.h"
#include "views/VueProfil.h"

#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <optional>

namespace talvex
{
namespace
{

using Type = OperationCanvas::Type;

class DessinEcran : public FenetreEssai
{
protected:
    int pixelsDeCouleur(const QImage &image, QRgb couleur) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == couleur;
        return n;
    }

    // The y of the reference mark, drawn from x 10 to 40 two pixels wide.
    int yRepere() const
    {
        const QStringList lignes = paintBox()->image().lignes();
        static const QRegularExpression debut(QStringLiteral("^MoveTo 10 (-?\\d+)$"));
        for (qsizetype i = 0; i + 1 < lignes.size(); ++i)
            if (const auto m = debut.match(lignes[i]);
                m.hasMatch() && lignes[i + 1] == "LineTo 40 " + m.captured(1))
                return m.captured(1).toInt();
        ADD_FAILURE() << "no reference mark";
        return 0;
    }

    void agrandit(QSize taille)
    {
        fenetre->resize(taille);
        QCoreApplication::processEvents();
    }

    // The window at its designed client size, the paint box at the drawing's.
    QSize tailleDessinee() const
    {
        return QSize(1024, 800 + fenetre->menuBar()->sizeHint().height() +
                               fenetre->statusBar()->sizeHint().height());
    }
};

// The operations stay the views' whatever the window's size; the pixels follow one uniform
// scale, the drawing centred in the box, and a repaint shows the same picture again.
TEST_F(DessinEcran, LesOperationsRestentLesPixelsSuiventLEchelle)
{
    ouvreEssai();
    const QStringList operations = paintBox()->image().lignes();
    ASSERT_EQ(paintBox()->size(), QSize(772, 718));
    EXPECT_TRUE(paintBox()->echelle().isIdentity());
    const int y = yRepere();
    const QImage petite = paintBox()->grab().toImage();
    const int rouges = pixelsDeCouleur(petite, qRgb(255, 0, 0));
    EXPECT_GT(rouges, 50);
    EXPECT_EQ(petite.pixel(25, y), qRgb(0, 0, 0));

    agrandit(QSize(1900, 1500));
    EXPECT_EQ(paintBox()->image().lignes(), operations);
    const QTransform t = paintBox()->echelle();
    const double e = t.m11();
    EXPECT_EQ(t.m22(), e);
    EXPECT_DOUBLE_EQ(e, std::min(paintBox()->width() / 772.0, paintBox()->height() / 718.0));
    EXPECT_GT(e, 1.5);
    const QRectF place = t.mapRect(QRectF(0, 0, 772, 718));
    EXPECT_NEAR(place.center().x(), paintBox()->width() / 2.0, 1);
    EXPECT_NEAR(place.center().y(), paintBox()->height() / 2.0, 1);

    const QImage grande = paintBox()->grab().toImage();
    EXPECT_EQ(grande.pixel(t.map(QPointF(25, y)).toPoint()), qRgb(0, 0, 0));
    EXPECT_NE(grande.pixel(25, y), qRgb(0, 0, 0));
    // Lines as long and as wide as the scale makes them.
    const int rougesAgrandis = pixelsDeCouleur(grande, qRgb(255, 0, 0));
    EXPECT_GT(rougesAgrandis, 0.6 * e * e * rouges);
    EXPECT_LT(rougesAgrandis, 1.4 * e * e * rouges);

    paintBox()->repaint();
    EXPECT_EQ(paintBox()->grab().toImage(), grande);
    agrandit(tailleDessinee());
    EXPECT_EQ(paintBox()->grab().toImage(), petite);
}

// On a screen of two device pixels a pixel, the drawing is laid out at the device's
// resolution: the mark, two pixels wide, is four rows of black between rows of background,
// no enlarged bitmap blurring its edges.
TEST_F(DessinEcran, NetSurUnEcranDeHauteDensite)
{
    ouvreEssai();
    const int y = yRepere();
    QImage image(paintBox()->size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    paintBox()->render(&image);
    const QRgb fond = paintBox()->palette().color(paintBox()->backgroundRole()).rgb();
    QList<QRgb> colonne;
    for (int r = 2 * y - 3; r <= 2 * y + 2; ++r)
        colonne << image.pixel(50, r);
    EXPECT_EQ(colonne, QList<QRgb>({fond, qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0),
                                    qRgb(0, 0, 0), fond}));
}

// A click on the enlarged map is read back through the same scale.
TEST_F(DessinEcran, UnClicSurLaCarteAgrandieTrouveSonTrou)
{
    ouvreEssai({{1, 1}, {1, 2}, {1, 3}});
    agrandit(QSize(1900, 1500));
    action("Cartedesbanquettes1")->trigger();
    std::optional<QPoint> numero;
    for (const OperationCanvas &op : paintBox()->image().operations())
        if (!numero && op.type == Type::TextOut && op.texte == QStringLiteral("2"))
            numero = QPoint(op.valeurs[0], op.valeurs[1]);
    ASSERT_TRUE(numero);
    const QPointF trou = *numero + QPointF(4.5, TrouCarte::HautNumero + 30.5);
    // Where the drawing has it at its designed size: beside every hole once enlarged.
    QTest::mouseClick(paintBox(), Qt::LeftButton, {}, trou.toPoint() + QPoint(0, 40));
    EXPECT_EQ(session().presentation().vue(), Vue::Carte);
    QTest::mouseClick(paintBox(), Qt::LeftButton, {}, paintBox()->echelle().map(trou).toPoint());
    EXPECT_EQ(session().presentation().vue(), Vue::Profil);
    EXPECT_EQ(courant().NumeroTrou, 2);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// A hole drilled to its last level writes its length where that level's depth goes: on the
// screen the depth goes under it; the views' recorded drawing keeps both where they fall.
TEST_F(DessinEcran, LesEtiquettesDuFondSontSeparees)
{
    TReleve r = ReleveEssai({{1, 1}});
    r.ProfilTrous[1].LongueurForee = 10;
    ouvre(ecrit(r));
    struct Etiquette {
        QRect cadre;
        Couleur couleur;
    };
    const auto etiquettes = [](const RecordingCanvas &canvas, const Canvas &mesure) {
        std::vector<Etiquette> liste;
        Couleur couleur = clBlack;
        for (const OperationCanvas &op : canvas.operations()) {
            if (op.type == Type::FontColor)
                couleur = static_cast<Couleur>(op.valeurs[0]);
            if (op.type == Type::TextOut && op.texte == QStringLiteral("10,0"))
                liste.push_back(
                    {QRect(QPoint(op.valeurs[0], op.valeurs[1]), mesure.TailleTexte(op.texte)),
                     couleur});
        }
        return liste;
    };
    const std::vector<Etiquette> ecran =
        etiquettes(paintBox()->image(), session().presentation().image());
    ASSERT_EQ(ecran.size(), 3u); // the length twice, the view's and the details', and the depth
    ASSERT_FALSE(ecran[0].cadre.isEmpty());
    const auto profondeur = std::find_if(ecran.begin(), ecran.end(),
                                         [](const Etiquette &e) { return e.couleur == clBlack; });
    ASSERT_NE(profondeur, ecran.end());
    for (const Etiquette &e : ecran)
        EXPECT_TRUE(e.couleur != clRed || !e.cadre.intersects(profondeur->cadre));

    RecordingCanvas enregistre(772, 718);
    afficheprofil(enregistre, courant(), session().document().BanquettePrevue(), f);
    const std::vector<Etiquette> vue = etiquettes(enregistre, session().presentation().image());
    ASSERT_EQ(vue.size(), 2u);
    EXPECT_EQ(vue[0].cadre.top(), vue[1].cadre.top());
    EXPECT_LT(vue[1].cadre.top(), profondeur->cadre.top());
}

} // namespace
} // namespace talvex
