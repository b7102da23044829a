#pragma once

#include "model/Releve.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace talvex
{

// A small JSON writer that keeps the order of the keys as written, indents nested
// objects and arrays, and writes a point as one line "[X, Y, Z]". Numbers are written
// in the shortest form that reads back to the same double.
class EcritureJson
{
public:
    void debutObjet() { ouvrir('{'); }
    void finObjet() { fermer('}'); }
    void debutTableau() { ouvrir('['); }
    void finTableau() { fermer(']'); }

    // The key of the next value inside an object.
    void cle(const char *nom);

    void valeur(double v);
    void valeur(int v);
    void valeur(const QString &v);
    void valeur(const TPoint &p);
    // null when there is no value.
    template <typename T> void valeur(const std::optional<T> &v)
    {
        if (v)
            valeur(*v);
        else
            valeurNulle();
    }
    void valeurNulle();

    // A key and its value.
    template <typename T> void champ(const char *nom, const T &v)
    {
        cle(nom);
        valeur(v);
    }

    // The text written so far, UTF-8, ended by a line feed.
    QByteArray texte() const { return texte_ + '\n'; }

private:
    void ouvrir(char signe);
    void fermer(char signe);
    // Comma and new line before an element of the enclosing object or array.
    void separer();

    QByteArray texte_;
    QVector<bool> vides_; // per open level: nothing written in it yet
    bool apresCle_ = false;
};

} // namespace talvex
