#pragma once

#include "canvas/RecordingCanvas.h"

#include <QSize>
#include <QString>

// A recording surface that measures its texts as a screen or a printer would, at a fixed
// width a character and height a line, so that what the drawings do with measured labels
// shows without a font.
class CanvasMesure : public talvex::RecordingCanvas
{
public:
    CanvasMesure(int largeur, int hauteur, int largeurCaractere, int hauteurLigne)
        : RecordingCanvas(largeur, hauteur), caractere_(largeurCaractere), ligne_(hauteurLigne)
    {
    }
    QSize TailleTexte(const QString &texte) const override
    {
        return {caractere_ * static_cast<int>(texte.size()), ligne_};
    }

private:
    int caractere_;
    int ligne_;
};
