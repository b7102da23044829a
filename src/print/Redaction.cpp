/*
 * Writes text down a page by keeping the next free height in `y_`. The writing methods first call
 * place(), which opens a framed continuation page when the height asked for would pass `Fin`, then
 * advance `y_`.
 */
#include "print/Redaction.h"

#include "print/TexteImprime.h"

namespace talvex
{

namespace
{

constexpr double Gauche = 1.5;
constexpr double Milieu = 10.8;
constexpr double Fin = 27.4; // no line starts below
constexpr double HauteurLigne = 0.42;
constexpr int TaillePolice = 9;

} // namespace

void Redaction::titre(const QString &texte)
{
    // Asks for more than the title uses, so that a line can follow it: the title advances 0.25 +
    // 0.6 = 0.85 cm, a line takes 0.42, and 1.37 is reserved. This comes before the font change
    // because place() may reset the size to 9.
    place(0.95 + HauteurLigne);
    y_ += 0.25;
    page_.canvas().FontSize(11);
    page_.TextOut(Gauche, y_, texte);
    page_.canvas().FontSize(TaillePolice);
    y_ += 0.6;
}

void Redaction::ligne(const QString &gauche, const QString &droite)
{
    place(HauteurLigne);
    page_.TextOut(Gauche, y_, gauche);
    if (!droite.isEmpty())
        page_.TextOut(Milieu, y_, droite);
    y_ += HauteurLigne;
}

void Redaction::visa(const QString &titre, const QStringList &lignes)
{
    // Two line heights per text leave room for handwriting: three texts make 0.5 + 3 x 0.84 = 3.02
    // cm.
    const double hauteur = 0.5 + static_cast<double>(lignes.size()) * 2 * HauteurLigne;
    this->titre(titre);
    place(hauteur);
    page_.Cadre(Gauche - 0.2, y_, 19.5, y_ + hauteur, 0.02);
    double y = y_ + 0.25;
    for (const QString &texte : lignes) {
        page_.TextOut(Gauche, y, texte);
        y += 2 * HauteurLigne;
    }
    y_ += hauteur + HauteurLigne;
}

void Redaction::colonnes(const QStringList &cellules, const std::vector<double> &x)
{
    place(HauteurLigne);
    // Cells beyond the last column position are dropped; a short row leaves its last columns
    // empty.
    for (qsizetype i = 0; i < cellules.size() && i < static_cast<qsizetype>(x.size()); ++i)
        page_.TextOut(x[static_cast<std::size_t>(i)], y_, cellules[i]);
    y_ += HauteurLigne;
}

void Redaction::place(double hauteur)
{
    if (y_ + hauteur <= Fin)
        return;
    page_.canvas().NewPage();
    page_.Cadre(1, 1, 20, 28, 0.025);
    page_.Police(Arial, 16, clBlack);
    page_.TextOut(1.5, 1.2, suite_);
    page_.canvas().FontSize(TaillePolice);
    y_ = 2.3;
}

void EnTetePageRapport(Page &page, const QString &titre, const TReleve &releve, int front)
{
    page.Cadre(1, 1, 20, 28, 0.025);
    page.Police(Arial, 16, clBlack);
    page.TextOut(1.5, 1.2, titre);
    page.canvas().FontSize(10);
    page.TextOut(1.5, 2.1,
                 QStringLiteral("Chantier : %1   Palier : %2   Front : %3")
                     .arg(releve.Chantier, releve.Palier, IntToStr(front)));
}

} // namespace talvex
