#include "EcritureJson.h"

#include <charconv>
#include <cmath>

namespace talvex
{

namespace
{

QByteArray nombre(double v)
{
    if (!std::isfinite(v))
        return QByteArrayLiteral("null");
    char tampon[32];
    const auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, v);
    return QByteArray(tampon, ec == std::errc() ? fin - tampon : 0);
}

QByteArray chaine(const QString &s)
{
    QByteArray sortie = "\"";
    for (const char c : s.toUtf8()) {
        if (c == '"' || c == '\\')
            sortie += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            sortie += QByteArray("\\u00") + QByteArray::number(c, 16).rightJustified(2, '0');
        else
            sortie += c;
    }
    return sortie + '"';
}

} // namespace

void EcritureJson::separer()
{
    if (apresCle_) {
        apresCle_ = false;
        return;
    }
    if (vides_.isEmpty())
        return;
    if (!vides_.last())
        texte_ += ',';
    vides_.last() = false;
    texte_ += '\n' + QByteArray(2 * vides_.size(), ' ');
}

void EcritureJson::ouvrir(char signe)
{
    separer();
    texte_ += signe;
    vides_.append(true);
}

void EcritureJson::fermer(char signe)
{
    const bool vide = vides_.takeLast();
    if (!vide)
        texte_ += '\n' + QByteArray(2 * vides_.size(), ' ');
    texte_ += signe;
}

void EcritureJson::cle(const char *nom)
{
    separer();
    texte_ += chaine(QString::fromUtf8(nom)) + ": ";
    apresCle_ = true;
}

void EcritureJson::valeur(double v)
{
    separer();
    texte_ += nombre(v);
}

void EcritureJson::valeur(int v)
{
    separer();
    texte_ += QByteArray::number(v);
}

void EcritureJson::valeur(const QString &v)
{
    separer();
    texte_ += chaine(v);
}

void EcritureJson::valeurNulle()
{
    separer();
    texte_ += "null";
}

void EcritureJson::valeur(const TPoint &p)
{
    separer();
    texte_ += '[' + nombre(p.X) + ", " + nombre(p.Y) + ", " + nombre(p.Z) + ']';
}

} // namespace talvex
