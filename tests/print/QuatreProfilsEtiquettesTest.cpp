#include "../commun/CanvasMesure.h"
#include "ReleveEssai.h"
#include "canvas/RecordingCanvas.h"
#include "print/PageQuatreProfils.h"

#include <QRect>
#include <gtest/gtest.h>

using namespace talvex;
using namespace talvex::essai;

namespace
{

struct Texte {
    QRect cadre;
    QString texte;
};

std::vector<Texte> Textes(const RecordingCanvas &canvas)
{
    std::vector<Texte> textes;
    for (const OperationCanvas &op : canvas.operations())
        if (op.type == OperationCanvas::Type::TextOut)
            textes.push_back(
                {QRect(QPoint(op.valeurs[0], op.valeurs[1]), canvas.TailleTexte(op.texte)),
                 op.texte});
    return textes;
}

} // namespace

// The quarter's data (hole, inclination, face height, burdens) sit top-left, where the crest of
// the profile is drawn: measured, the drawing goes down so that no label falls on them.
TEST(QuatreProfils, LesEtiquettesNeTombentPasSurLesDonnees)
{
    const auto releve = ReleveUnFront(1);
    // 12 m behind the face: burdens of two figures, whose labels reach into the data.
    TProfil profil = releve->ProfilTrous[1];
    profil.TeteTrou.X = 22;
    CalculPointTrou(0, profil);
    CanvasMesure canvas(2000, 2870, 12, 30); // a printer's at 100 pixels a centimetre
    Page page(canvas, 100, 100);
    ImprimeTrouVuedeProfilReduite(page, profil, 6, 13, 1, 1, 4, FormatSettings::francais());
    const std::vector<Texte> textes = Textes(canvas);
    const auto donnee = [](const Texte &t) {
        for (const char *debut :
             {"Trou : ", "Inclinaison : ", "Hauteur Front : ", "Banq Moy : ", "Banq Prevue : "})
            if (t.texte.startsWith(QString::fromUtf8(debut)))
                return true;
        return false;
    };
    int donnees = 0;
    for (const Texte &d : textes) {
        if (!donnee(d))
            continue;
        ++donnees;
        for (const Texte &t : textes) {
            if (!donnee(t)) {
                EXPECT_FALSE(d.cadre.intersects(t.cadre))
                    << d.texte.toStdString() << " / " << t.texte.toStdString();
            }
        }
    }
    EXPECT_EQ(donnees, 5);
}
