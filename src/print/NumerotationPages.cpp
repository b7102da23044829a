/*
 * Numbers the pages of a print job whose length is not known beforehand, by running the same
 * drawing function twice: once on a counting canvas, then on a relay to the real one. Both passes
 * get the same size and pixel ratios, so page breaks that depend on them fall alike. The relay
 * remembers the font and orientation the pages set, because it writes each number in between their
 * own calls.
 */
#include "print/NumerotationPages.h"

#include "canvas/CanvasRelais.h"
#include "print/PageCarte.h"
#include "print/TexteImprime.h"

namespace talvex
{

namespace
{

constexpr double HautNumero = 0.15;
constexpr double NumeroPortrait = 17.6;
constexpr double NumeroPaysage = LargeurPaysage - 2.4;

// Draws nothing; counts the pages.
class CompteurPages : public Canvas
{
public:
    CompteurPages(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {}

    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void TextOut(int, int, const QString &) override {}
    void Ellipse(int, int, int, int) override {}
    void FillRect(int, int, int, int) override {}
    void Polygon(const std::vector<QPoint> &, Couleur) override {}
    void PenColor(Couleur) override {}
    void PenWidth(int) override {}
    void PenStyle(LineStyle) override {}
    void FontColor(Couleur) override {}
    void FontName(const QString &) override {}
    void FontSize(int) override {}
    void NewPage() override { ++pages_; }

    int Width() const override { return largeur_; }
    int Height() const override { return hauteur_; }
    int pages() const { return pages_; }

private:
    int largeur_;
    int hauteur_;
    // The first page is drawn without a NewPage call, so two calls make three pages.
    int pages_ = 1;
};

// Passes every call on, and numbers each page once it is drawn, just before the next one
// starts and at the end; the font then goes back to what the pages set, since they rely on
// it lasting over a new page.
class CanvasNumerote : public CanvasRelais
{
public:
    // Keeps references to the target page and its canvas, so both must outlive this object.
    CanvasNumerote(const Page &cible, int nombre)
        : CanvasRelais(cible.canvas()), cible_(cible), canvas_(cible.canvas()), nombre_(nombre)
    {
    }

    void FontColor(Couleur couleur) override
    {
        couleur_ = couleur;
        canvas_.FontColor(couleur);
    }
    void FontName(const QString &nom) override
    {
        nom_ = nom;
        canvas_.FontName(nom);
    }
    void FontSize(int points) override
    {
        taille_ = points;
        canvas_.FontSize(points);
    }
    void NewPage() override
    {
        // The number must go on before the page is ended; only then does the orientation last
        // asked for become that of the page being drawn.
        numerote();
        canvas_.NewPage();
        orientation_ = suivante_;
    }
    void PageOrientation(Orientation orientation) override
    {
        suivante_ = orientation;
        canvas_.PageOrientation(orientation);
    }

    // "Page i / n" on the page being drawn.
    void numerote()
    {
        const double x = orientation_ == Orientation::Landscape ? NumeroPaysage : NumeroPortrait;
        // Set straight on canvas_, not through this object's own methods, so the remembered font
        // stays that of the pages and can be put back.
        canvas_.FontName(Arial);
        canvas_.FontSize(9);
        canvas_.FontColor(clBlack);
        canvas_.TextOut(cible_.x(x), cible_.y(HautNumero),
                        QStringLiteral("Page %1 / %2").arg(++numero_).arg(nombre_));
        canvas_.FontName(nom_);
        canvas_.FontSize(taille_);
        canvas_.FontColor(couleur_);
    }

private:
    const Page &cible_;
    Canvas &canvas_;
    int nombre_;
    int numero_ = 0;
    Orientation orientation_ = Orientation::Portrait;
    Orientation suivante_ = Orientation::Portrait;
    // What the font goes back to if the pages have set none before the first number.
    QString nom_ = Arial;
    int taille_ = 10;
    Couleur couleur_ = clBlack;
};

} // namespace

void ImprimePagesNumerotees(Page &page, const std::function<void(Page &)> &pages)
{
    CompteurPages compteur(page.canvas().Width(), page.canvas().Height());
    Page essai(compteur, page.PixelsParCmX, page.PixelsParCmY);
    pages(essai);
    CanvasNumerote numerote(page, compteur.pages());
    Page numerotee(numerote, page.PixelsParCmX, page.PixelsParCmY);
    pages(numerotee);
    // No NewPage follows the last page, so its number is written here.
    numerote.numerote();
}

} // namespace talvex
