#pragma once

#include "model/Releve.h"
#include "print/Page.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace talvex
{

// Writes lines down a portrait page in 9 points and starts a new framed page, titled
// `suite`, when the next one would not fit.
class Redaction
{
public:
    Redaction(Page &page, double y, QString suite) : page_(page), y_(y), suite_(std::move(suite)) {}

    void titre(const QString &texte);
    // One line; `droite` starts at the middle of the page.
    void ligne(const QString &gauche, const QString &droite = {});
    // A box of `lignes` to fill in by hand, kept whole on one page.
    void visa(const QString &titre, const QStringList &lignes);
    // One line of a table: each cell at its column's left edge, cm.
    void colonnes(const QStringList &cellules, const std::vector<double> &x);

private:
    void place(double hauteur);

    Page &page_;
    double y_;
    QString suite_;
};

// The frame and the title of a page of the blast report, then its site, bench and front in 10
// points, the font left at that size.
void EnTetePageRapport(Page &page, const QString &titre, const TReleve &releve, int front);

} // namespace talvex
