#pragma once

#include <QString>
#include <vector>

namespace talvex::essai
{

// A word of a PDF as pdftotext -bbox places it, in centimetres from the sheet's corner.
struct MotPdf {
    int page = 0; // from 1
    double x = 0;
    double y = 0;
    QString texte;
};

// A page's size, cm.
struct TaillePdf {
    double largeur = 0;
    double hauteur = 0;
};

struct PdfLu {
    int pages = 0;
    std::vector<MotPdf> mots;
    std::vector<TaillePdf> tailles; // one per page

    // The first word `texte`, on `page`, or nullptr.
    const MotPdf *mot(const QString &texte, int page = 1) const;
};

// Reads `fichier` with poppler's pdftotext; an empty result when it cannot.
PdfLu LitPdf(const QString &fichier);

} // namespace talvex::essai
