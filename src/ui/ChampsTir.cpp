/*
 * Builds a form of three line edits, for the blast's date, the `boutefeu` and the product, and
 * keeps it in step with the document. `champ` creates each edit and connects it to `valide`, which
 * checks the text and hands the document a full set of parameters. `montre` rewrites all three
 * fields, after each commit or refusal and whenever the document's parameters change.
 */
#include "ui/ChampsTir.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"

#include <QFormLayout>
#include <QLineEdit>

namespace talvex
{

namespace
{

const QString DateTir = QStringLiteral("Date et heure du tir");
const QString Boutefeu = QStringLiteral("Boutefeu");
const QString Produit = QStringLiteral("Produit explosif");

// Throws with the field's label in front of the reason when `RefusTexteTir` gives one; an empty
// reason means the text is accepted.
QString TexteRetenu(const QString &libelle, const QString &texte)
{
    if (const QString refus = RefusTexteTir(texte); !refus.isEmpty())
        throw ErreurConversion(QStringLiteral("%1 : %2").arg(libelle, refus));
    return texte.trimmed();
}

} // namespace

ChampsTir::ChampsTir(SessionReleve &session, Dialogs &dialogs, QWidget *parent)
    : QGroupBox(QStringLiteral("Tir (rapport)"), parent), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("ChampsTir"));
    auto *grille = new QFormLayout(this);
    EdtDateTir = champ("EdtDateTir", DateTir);
    EdtBoutefeu = champ("EdtBoutefeu", Boutefeu);
    EdtProduit = champ("EdtProduit", Produit);
    for (QLineEdit *edit : {EdtDateTir, EdtBoutefeu, EdtProduit})
        grille->addRow(edit->accessibleName(), edit);
    // The format in French letters: "JJ/MM/AAAA HH:MM".
    EdtDateTir->setPlaceholderText(formatDate()
                                       .toUpper()
                                       .replace(QLatin1Char('D'), QLatin1Char('J'))
                                       .replace(QLatin1Char('Y'), QLatin1Char('A')));
    // Quotes the placeholder, which must therefore be set first.
    EdtDateTir->setToolTip(
        QStringLiteral("Quand le tir est fait (%1), distinct de la date du relevé : le rapport "
                       "de tir l'imprime.")
            .arg(EdtDateTir->placeholderText()));
    for (QLineEdit *edit : {EdtBoutefeu, EdtProduit})
        edit->setToolTip(QStringLiteral("%1 caractères au plus : le rapport de tir l'imprime.")
                             .arg(LongueurTexteTir));
    montre();
    connect(&session_.document(), &DocumentTir::parametresChange, this, &ChampsTir::montre);
}

QLineEdit *ChampsTir::champ(const char *nom, const QString &libelle)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(nom));
    edit->setAccessibleName(libelle);
    edit->setMinimumWidth(180);
    // The label travels with the edit because `valide` uses it both in its messages and as the
    // name of the change.
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit, libelle] { valide(edit, libelle); });
    return edit;
}

QString ChampsTir::formatDate() const
{
    // Used both to write and to read the date, so a text shown by `montre` can be parsed again by
    // `valide`.
    return session_.document().format().formatDateCourt + QStringLiteral(" HH:mm");
}

void ChampsTir::montre()
{
    const ParametresTir &p = session_.document().parametres();
    // An invalid date stands for none and shows as an empty field.
    EdtDateTir->setText(p.dateTir.isValid() ? p.dateTir.toString(formatDate()) : QString());
    EdtBoutefeu->setText(p.boutefeu);
    EdtProduit->setText(p.produit);
}

void ChampsTir::valide(QLineEdit *edit, const QString &nom)
{
    // Works on a copy: only the edited field is replaced, the other parameters go back as they
    // were, and a text refused by an exception never reaches the document.
    ParametresTir p = session_.document().parametres();
    ExecuteCommande(dialogs_, [&] {
        const QString texte = edit->text().trimmed();
        if (edit == EdtDateTir) {
            // Emptying the field clears the date. A text that isn't a real date, such as
            // "31/02/2027 10:00", parses as invalid and is refused just below.
            p.dateTir = texte.isEmpty() ? QDateTime() : QDateTime::fromString(texte, formatDate());
            if (!texte.isEmpty() && !p.dateTir.isValid())
                throw ErreurConversion(
                    QStringLiteral("%1 : « %2 » n'est pas une date et heure %3")
                        .arg(nom, CitationEntree(texte), EdtDateTir->placeholderText()));
        } else
            (edit == EdtBoutefeu ? p.boutefeu : p.produit) = TexteRetenu(nom, texte);
        session_.document().modifieParametres(nom, p);
    });
    // Refused, or the same value written otherwise: the field shows the value held.
    montre();
}

} // namespace talvex
