#include "format/NombreTexte.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace talvex
{

namespace
{

// Digits of |v| beyond the rounding point that are enough to tell a true tie: the
// distance from a double to a decimal tie point is never below 40 significant digits.
constexpr int chiffresDeGarde = 40;
// Digits asked for first: enough for every value whose tail is not exactly a half.
constexpr int chiffresRapides = 4;

struct Decimal {
    std::array<char, 400> chiffres; // significant digits, '0'..'9'
    int nombre = 0;                 // how many are used
    int exposant = 0;               // value = 0.d1d2d3... x 10^exposant
};

Decimal decomposer(double v, int significatifs)
{
    std::array<char, 450> tampon; // written by to_chars up to `fin`
    auto [fin, ec] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), v,
                                   std::chars_format::scientific, significatifs - 1);
    (void)ec;
    Decimal d;
    const char *p = tampon.data();
    d.chiffres[d.nombre++] = *p++;
    if (*p == '.') {
        ++p;
        while (p < fin && *p != 'e')
            d.chiffres[d.nombre++] = *p++;
    }
    int e = 0;
    ++p; // 'e'
    if (p < fin && *p == '+')
        ++p;
    std::from_chars(p, fin, e);
    d.exposant = e + 1;
    return d;
}

// Rounds to `garder` leading digits, ties away from zero; carries may add a digit.
void arrondir(Decimal &d, int garder)
{
    if (garder < 0) {
        d.nombre = 0;
        return;
    }
    if (garder >= d.nombre)
        return;
    bool haut = d.chiffres[garder] >= '5';
    d.nombre = garder;
    if (!haut)
        return;
    int i = garder - 1;
    while (i >= 0 && d.chiffres[i] == '9')
        d.chiffres[i--] = '0';
    if (i >= 0) {
        ++d.chiffres[i];
        return;
    }
    std::memmove(d.chiffres.data() + 1, d.chiffres.data(), static_cast<size_t>(d.nombre));
    d.chiffres[0] = '1';
    ++d.nombre;
    ++d.exposant;
}

// The digits from `garder` on read "50...0": the correctly rounded short form cannot tell
// whether the exact value lies on, above or below the half.
bool moitieDouteuse(const Decimal &d, int garder)
{
    if (garder < 0 || garder >= d.nombre || d.chiffres[garder] != '5')
        return false;
    for (int i = garder + 1; i < d.nombre; ++i)
        if (d.chiffres[i] != '0')
            return false;
    return true;
}

char chiffre(const Decimal &d, int i)
{
    return (i >= 0 && i < d.nombre) ? d.chiffres[i] : '0';
}

QString scientifique(const Decimal &d, bool negatif, int precision, QChar separateur)
{
    int n = std::min(d.nombre, precision);
    while (n > 1 && d.chiffres[n - 1] == '0')
        --n;
    QString s = negatif ? QStringLiteral("-") : QString();
    s += QLatin1Char(d.chiffres[0]);
    if (n > 1) {
        s += separateur;
        for (int i = 1; i < n; ++i)
            s += QLatin1Char(d.chiffres[i]);
    }
    return s + QLatin1Char('E') + QString::number(d.exposant - 1);
}

// Built in a local buffer: this runs for every number of a saved survey.
QString fixe(const Decimal &d, bool negatif, int chiffresApres, QChar separateur)
{
    std::array<QChar, 48> texte; // fixed form: at most 18 digits before and 18 after
    int n = 0;
    bool nonNul = false;
    for (int i = 0; i < d.nombre; ++i)
        nonNul = nonNul || d.chiffres[i] != '0';
    if (negatif && nonNul)
        texte[n++] = QLatin1Char('-');
    if (d.exposant <= 0)
        texte[n++] = QLatin1Char('0');
    for (int i = 0; i < d.exposant; ++i)
        texte[n++] = QLatin1Char(chiffre(d, i));
    if (chiffresApres > 0)
        texte[n++] = separateur;
    for (int i = 0; i < chiffresApres; ++i)
        texte[n++] = QLatin1Char(chiffre(d, d.exposant + i));
    return QString(texte.data(), n);
}

QString nonFini(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString FloatToStrF(double valeur, int precision, int chiffres, const FormatSettings &f)
{
    if (!std::isfinite(valeur))
        return nonFini(valeur);
    precision = std::clamp(precision, 1, 18);
    chiffres = std::clamp(chiffres, 0, 18);
    const bool negatif = std::signbit(valeur);
    Decimal d;
    if (valeur != 0.0) {
        // A few digits past the rounding point decide it, unless they read exactly as a
        // half: then the exact expansion tells a true tie from a value rounded onto one.
        d = decomposer(std::fabs(valeur), precision + chiffresRapides);
        if (moitieDouteuse(d, std::min(precision, d.exposant + chiffres)))
            d = decomposer(std::fabs(valeur), precision + chiffresDeGarde);
        // The last kept digit: the tighter of the significant-digit and the decimal limit.
        arrondir(d, std::min(precision, d.exposant + chiffres));
    }
    if (d.exposant > precision)
        return scientifique(d, negatif, precision, f.separateurDecimal);
    return fixe(d, negatif, chiffres, f.separateurDecimal);
}

QString AuPlusTroisDecimales(double valeur, const FormatSettings &f)
{
    QString texte = FloatToStrF(valeur, 15, 3, f);
    if (texte.contains(QLatin1Char('E')))
        return texte;
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(f.separateurDecimal))
        texte.chop(1);
    return texte;
}

QString ConversionSeparateurDecimal(QString texte, const FormatSettings &f)
{
    for (const QChar separateur : {QLatin1Char(','), QLatin1Char('.')})
        if (separateur != f.separateurDecimal)
            texte.replace(separateur, f.separateurDecimal);
    return texte;
}

QString IntToStr(long long valeur)
{
    return QString::number(valeur);
}

int StrToInt(const QString &texte)
{
    const QString t = texte.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok)
        throw ErreurConversion(QStringLiteral("'%1' n'est pas une valeur entière correcte")
                                   .arg(CitationEntree(texte)));
    return v;
}

namespace
{

// sign? digits* (sep digits*)? ([eE] sign? digits+)? with at least one mantissa digit,
// copied into `sortie` (room for t.size() characters) with "." as separator; returns the
// end of the copy, null when `t` is not such a number.
char *versLatin(QStringView t, QChar separateur, char *sortie)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto estChiffre = [&](qsizetype k) {
        return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9');
    };
    auto chiffres = [&] {
        const qsizetype debut = i;
        for (; estChiffre(i); ++i)
            *sortie++ = static_cast<char>(t[i].unicode());
        return i - debut;
    };
    auto signe = [&] {
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            *sortie++ = static_cast<char>(t[i++].unicode());
    };
    signe();
    qsizetype mantisse = chiffres();
    if (i < n && t[i] == separateur) {
        *sortie++ = '.';
        ++i;
        mantisse += chiffres();
    }
    if (mantisse == 0)
        return nullptr;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        *sortie++ = 'e';
        ++i;
        signe();
        if (chiffres() == 0)
            return nullptr;
    }
    return i == n ? sortie : nullptr;
}

} // namespace

bool TryStrToFloat(const QString &texte, const FormatSettings &f, double &valeur)
{
    return TryStrToFloat(QStringView(texte), f, valeur);
}

bool TryStrToFloat(QStringView texte, const FormatSettings &f, double &valeur)
{
    const QStringView t = texte.trimmed();
    QVarLengthArray<char, 64> latin(t.size());
    const char *fin = versLatin(t, f.separateurDecimal, latin.data());
    if (fin == nullptr)
        return false;
    const char *debut = latin.data();
    if (*debut == '+')
        ++debut;
    double v = 0;
    auto [lu, ec] = std::from_chars(debut, fin, v);
    if (ec != std::errc() || lu != fin || !std::isfinite(v))
        return false;
    valeur = v;
    return true;
}

double StrToFloat(const QString &texte, const FormatSettings &f)
{
    return StrToFloat(QStringView(texte), f);
}

double StrToFloat(QStringView texte, const FormatSettings &f)
{
    double v = 0;
    if (!TryStrToFloat(texte, f, v))
        throw ErreurConversion(
            QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte")
                .arg(CitationEntree(texte.toString())));
    return v;
}

} // namespace talvex
