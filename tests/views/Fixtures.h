#pragma once

#include "model/Releve.h"

#include <QStringList>
#include <initializer_list>

namespace talvex::essai
{

// A profile from its lists of points, the other slots left empty.
inline TProfil Profil(int inclinaison, double longueur, TPoint tete,
                      std::initializer_list<TPoint> front, std::initializer_list<TPoint> trou)
{
    TProfil p;
    p.NumeroTrou = 1;
    p.NumeroFront = 1;
    p.Inclinaison = inclinaison;
    p.LongueurForee = longueur;
    p.TeteTrou = tete;
    int i = 1;
    for (const TPoint &point : front)
        p.PointsFront[i++] = point;
    i = 1;
    for (const TPoint &point : trou)
        p.PointsTrou[i++] = point;
    return p;
}

// The lines of a multi-line literal, so expected drawings read one operation per line.
inline QStringList Lignes(const char *texte)
{
    QStringList lignes;
    for (const QString &ligne : QString::fromUtf8(texte).split(QLatin1Char('\n')))
        if (!ligne.trimmed().isEmpty())
            lignes << ligne.trimmed();
    return lignes;
}

} // namespace talvex::essai
