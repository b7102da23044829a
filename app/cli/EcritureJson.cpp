/*
 * Writes indented JSON through a byte buffer, to a stream or, when sortie_ is null, to a string
 * that termine() returns. fin_ counts the bytes used in the buffer. vides_ has one entry for each
 * open object or array, true while it is empty, and with apresCle_ it lets separer() decide on
 * commas and line breaks. Values and keys therefore call separer() before writing, and each
 * opening needs its closing.
 */
#include "EcritureJson.h"

#include "NombreJson.h"
#include "format/ErreurConversion.h"
#include "format/RaisonSysteme.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace talvex
{

namespace
{

[[noreturn]] void echecEcriture()
{
    throw ErreurConversion(
        QStringLiteral("Impossible d'écrire le texte JSON : %1").arg(RaisonSysteme(errno)));
}

} // namespace

void EcritureJson::agrandir(size_t n)
{
    // With a stream this empties the buffer, so it grows only when n alone exceeds it. Without one
    // nothing is freed and the size at least doubles.
    vider();
    if (fin_ + n > texte_.size())
        texte_.resize(std::max(2 * texte_.size(), fin_ + n));
}

void EcritureJson::vider()
{
    if (sortie_ == nullptr)
        return;
    if (std::fwrite(texte_.data(), 1, fin_, sortie_) != fin_)
        echecEcriture();
    fin_ = 0;
}

void EcritureJson::ecrire(const char *texte, size_t n)
{
    std::memcpy(place(n), texte, n);
}

void EcritureJson::nouvelleLigne()
{
    // Two spaces for each open level: with two open, a newline and four spaces.
    const size_t retrait = 2 * vides_.size();
    char *debut = place(1 + retrait);
    *debut = '\n';
    std::memset(debut + 1, ' ', retrait);
}

void EcritureJson::separer()
{
    // A value that follows its key stays on the key's line, and the key has already written any
    // comma.
    if (apresCle_) {
        apresCle_ = false;
        return;
    }
    if (vides_.empty())
        return;
    if (!vides_.back())
        ecrire(',');
    vides_.back() = false;
    nouvelleLigne();
}

void EcritureJson::ouvrir(char signe)
{
    separer();
    ecrire(signe);
    vides_.push_back(true);
}

void EcritureJson::fermer(char signe)
{
    const bool vide = vides_.back();
    // Popped before the new line, so the closing sign lines up with the parent's level. An empty
    // container closes at once, as {}.
    vides_.pop_back();
    if (!vide)
        nouvelleLigne();
    ecrire(signe);
}

void EcritureJson::nombre(double v)
{
    // Room is taken for the longest number, then fin_ is pulled back to where the digits really
    // end.
    char *debut = place(TailleMaxNombreJson);
    fin_ = static_cast<size_t>(EcritNombreJson(debut, v) - texte_.data());
}

void EcritureJson::chaine(const char *debut, const char *fin)
{
    static constexpr char hexa[] = "0123456789abcdef";
    ecrire('"');
    for (const char *c = debut; c != fin; ++c) {
        const auto octet = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\')
            ecrire('\\');
        if (octet < 0x20) {
            const char echappe[] = {'\\', 'u', '0', '0', hexa[octet >> 4], hexa[octet & 0xF]};
            ecrire(echappe, sizeof echappe);
        } else {
            ecrire(*c);
        }
    }
    ecrire('"');
}

void EcritureJson::cle(const char *nom)
{
    separer();
    chaine(nom, nom + std::strlen(nom));
    ecrire(": ", 2);
    apresCle_ = true;
}

void EcritureJson::valeur(double v)
{
    separer();
    nombre(v);
}

void EcritureJson::valeur(int v)
{
    separer();
    const std::string texte = std::to_string(v);
    ecrire(texte.data(), texte.size());
}

void EcritureJson::valeur(const QString &v)
{
    separer();
    const QByteArray utf8 = v.toUtf8();
    chaine(utf8.constData(), utf8.constData() + utf8.size());
}

void EcritureJson::valeurNulle()
{
    separer();
    ecrire("null", 4);
}

void EcritureJson::valeur(const TPoint &p)
{
    separer();
    ecrire('[');
    nombre(p.X);
    ecrire(", ", 2);
    nombre(p.Y);
    ecrire(", ", 2);
    nombre(p.Z);
    ecrire(']');
}

std::string EcritureJson::termine()
{
    ecrire('\n');
    vider();
    if (sortie_ != nullptr && std::fflush(sortie_) != 0)
        echecEcriture();
    // After a stream output fin_ is 0, so the returned string is empty. The buffer is moved out,
    // which ends the writer's use.
    texte_.resize(fin_);
    return std::move(texte_);
}

} // namespace talvex
