#pragma once

#include "model/Releve.h"

#include <QString>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace talvex
{

// A small JSON writer that keeps the order of the keys as written, indents nested
// objects and arrays, and writes a point as one line "[X, Y, Z]". Numbers are written
// in the shortest form that reads back to the same double, straight into one buffer:
// either sized up front for the whole text, or of fixed size and written out to a file
// each time it fills, so that a large survey's text is never held whole.
class EcritureJson
{
public:
    explicit EcritureJson(size_t capacite) : texte_(capacite, '\0') {}
    explicit EcritureJson(std::FILE *sortie, size_t tampon = 65536)
        : texte_(tampon, '\0'), sortie_(sortie)
    {
    }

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

    // The whole text, UTF-8, ended by a line feed; the writer is spent. When writing to a
    // file, what remains is written out and the text returned is empty; throws
    // ErreurConversion when the file refused any of it.
    std::string termine();

private:
    // Room for `n` more characters at the end of the buffer, which is first written out
    // when writing to a file, and grows only when that leaves too little room.
    char *place(size_t n)
    {
        if (fin_ + n > texte_.size())
            agrandir(n);
        char *debut = texte_.data() + fin_;
        fin_ += n;
        return debut;
    }
    void agrandir(size_t n);
    void vider();
    void ecrire(char c) { *place(1) = c; }
    void ecrire(const char *texte, size_t n);
    void ouvrir(char signe);
    void fermer(char signe);
    // Comma and new line before an element of the enclosing object or array.
    void separer();
    void nouvelleLigne();
    void nombre(double v);
    void chaine(const char *debut, const char *fin);

    std::string texte_;
    size_t fin_ = 0; // the end of what is written in texte_
    std::FILE *sortie_ = nullptr;
    std::vector<bool> vides_; // per open level: nothing written in it yet
    bool apresCle_ = false;
};

} // namespace talvex
