/*
 * Checks a JSON text against the strict grammar without building a value from it. LecteurStrict is
 * a recursive descent over the bytes: valeur looks at one character and passes control to the
 * method for that form, and objet and tableau call it again for their contents. The methods share
 * the position `i_`, each leaving it just past what it accepted. A fault is thrown as a Defaut
 * from whatever depth it occurs at, and DefautJsonStrict turns it into the returned reason.
 */
#include "files/JsonStrict.h"

#include "format/CitationEntree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace talvex
{

namespace
{

// Deep enough for any file of ours; a runaway "[[[[" must not exhaust the stack.
constexpr int ProfondeurMaximale = 64;

struct Defaut {
    QString raison;
};

class LecteurStrict
{
public:
    explicit LecteurStrict(const QByteArray &texte) : t_(texte) {}

    void document()
    {
        blancs();
        valeur(0);
        blancs();
        if (i_ < t_.size())
            refus(QStringLiteral("texte après la fin du document"));
    }

private:
    [[noreturn]] void refus(const QString &quoi) const
    {
        // The offset is `i_` as it stands, counted from 0, so a method that wants to point at the
        // start of something moves `i_` back first.
        throw Defaut{QStringLiteral("%1 (octet %2)").arg(quoi).arg(i_)};
    }

    // Gives a zero byte past the end, which matches none of the characters looked for, so the
    // loops over blanks and digits stop there without a test of their own.
    char courant() const { return i_ < t_.size() ? t_[i_] : '\0'; }

    bool chiffre() const { return courant() >= '0' && courant() <= '9'; }

    void blancs()
    {
        while (courant() == ' ' || courant() == '\t' || courant() == '\n' || courant() == '\r')
            ++i_;
    }

    void attend(char c)
    {
        if (courant() != c)
            refus(QStringLiteral("« %1 » attendu").arg(QLatin1Char(c)));
        ++i_;
    }

    void valeur(int profondeur)
    {
        // The document's value is at depth 0, so 65 nested arrays reach depth 64 and pass, while a
        // value inside the innermost one, at 65, is refused.
        if (profondeur > ProfondeurMaximale)
            refus(QStringLiteral("imbrication trop profonde"));
        const char c = courant();
        if (c == '{')
            objet(profondeur);
        else if (c == '[')
            tableau(profondeur);
        else if (c == '"')
            chaine();
        else if (c == '-' || (c >= '0' && c <= '9') || c == '.' || c == '+')
            nombre();
        else
            motCle();
    }

    void motCle()
    {
        for (const char *mot : {"true", "false", "null"}) {
            const QByteArray m(mot);
            // Compares the beginning alone: "trues" passes here and is refused by the caller,
            // which finds "s" where a separator or the end should be.
            if (t_.mid(i_, m.size()) == m) {
                i_ += m.size();
                return;
            }
        }
        refus(QStringLiteral("valeur attendue"));
    }

    void chiffres()
    {
        while (chiffre())
            ++i_;
    }

    // RFC 8259's number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    void nombre()
    {
        const qsizetype debut = i_;
        // Extends over the characters a number can hold so as to quote it whole, then goes back to
        // its start for the offset. For "01" the fault is seen at the 1, yet the message quotes
        // "01" at the offset of the 0.
        const auto malEcrit = [&] {
            qsizetype fin = i_;
            while (fin < t_.size() && QByteArrayView("+-.eE0123456789").contains(t_[fin]))
                ++fin;
            i_ = debut;
            refus(QStringLiteral("nombre « %1 » mal écrit")
                      .arg(CitationEntree(QString::fromLatin1(t_.mid(debut, fin - debut)))));
        };
        if (courant() == '-')
            ++i_;
        if (courant() == '0') {
            ++i_;
            if (chiffre())
                malEcrit();
        } else if (chiffre()) {
            chiffres();
        } else {
            malEcrit();
        }
        if (courant() == '.') {
            ++i_;
            if (!chiffre())
                malEcrit();
            chiffres();
        }
        if (courant() == 'e' || courant() == 'E') {
            ++i_;
            if (courant() == '+' || courant() == '-')
                ++i_;
            if (!chiffre())
                malEcrit();
            chiffres();
        }
        // Catches a number that goes on after a valid beginning, such as "1.2.3", which would
        // otherwise be reported as a missing comma.
        if (courant() == '.' || courant() == '+')
            malEcrit();
    }

    // The string starting here, its bytes as written (escapes kept).
    QByteArray chaine()
    {
        const qsizetype debut = i_;
        attend('"');
        while (courant() != '"') {
            // Must come before the control character test: past the end courant() gives 0, which
            // that test would take for a control character.
            if (i_ >= t_.size())
                refus(QStringLiteral("chaîne sans « \" » final"));
            if (static_cast<unsigned char>(courant()) < 0x20)
                refus(QStringLiteral("caractère de contrôle dans une chaîne"));
            // Steps over the character after a backslash too, so that an escaped quotation mark
            // does not end the string.
            if (courant() == '\\')
                ++i_;
            ++i_;
        }
        ++i_;
        return t_.mid(debut, i_ - debut);
    }

    // A key as its text reads, escapes decoded, so that "a" and "\u0061" are one key.
    static QString cle(const QByteArray &ecrite)
    {
        // Without a backslash the text is the key once its quotation marks are cut; otherwise Qt
        // decodes it, inside an array because it reads no bare string.
        if (!ecrite.contains('\\'))
            return QString::fromUtf8(ecrite.mid(1, ecrite.size() - 2));
        return QJsonDocument::fromJson('[' + ecrite + ']').array().at(0).toString();
    }

    void objet(int profondeur)
    {
        attend('{');
        blancs();
        // One set for each object, so the same key may appear again in a nested object.
        QSet<QString> cles;
        if (courant() == '}') {
            ++i_;
            return;
        }
        for (;;) {
            blancs();
            const qsizetype debut = i_;
            if (courant() != '"')
                refus(QStringLiteral("clé entre guillemets attendue"));
            const QString nom = cle(chaine());
            if (cles.contains(nom)) {
                // Back to the opening quotation mark of the second key, where the message should
                // point.
                i_ = debut;
                refus(QStringLiteral("clé « %1 » donnée deux fois").arg(CitationEntree(nom)));
            }
            cles.insert(nom);
            blancs();
            attend(':');
            blancs();
            valeur(profondeur + 1);
            blancs();
            if (courant() == '}') {
                ++i_;
                return;
            }
            // After a comma the loop asks for a key again, so "}" straight after it is refused; in
            // tableau, valeur refuses "]" in the same way.
            attend(',');
        }
    }

    void tableau(int profondeur)
    {
        attend('[');
        blancs();
        if (courant() == ']') {
            ++i_;
            return;
        }
        for (;;) {
            blancs();
            valeur(profondeur + 1);
            blancs();
            if (courant() == ']') {
                ++i_;
                return;
            }
            attend(',');
        }
    }

    const QByteArray &t_;
    qsizetype i_ = 0;
};

} // namespace

QString DefautJsonStrict(const QByteArray &texte)
{
    try {
        LecteurStrict(texte).document();
    } catch (const Defaut &d) {
        return d.raison;
    }
    return {};
}

} // namespace talvex
