/*
 * Keeps one line edit in step with one optional blast parameter, reached through a pointer to
 * member. `montre` writes the document's value into the field and runs again at each
 * `parametresChange`; `valide` takes the typed text back to the document, then calls `montre`.
 * `texteMontre_` remembers what was last written, which is how an edit is told from a field merely
 * left.
 */
#include "ui/ChampParametre.h"

#include "format/ErreurConversion.h"
#include "model/SaisieParametre.h"
#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"

#include <QStyle>
#include <algorithm>

namespace talvex
{

namespace
{

constexpr int LargeurChamp = 80;
// A line edit's own margins around its text, px.
constexpr int MargesTexte = 8;

} // namespace

ChampParametre::ChampParametre(const char *nom, std::optional<double> ParametresTir::*valeur,
                               SessionReleve &session, Dialogs &dialogs, QWidget *parent,
                               bool requis)
    : QLineEdit(parent), valeur_(valeur), requis_(requis), session_(session), dialogs_(dialogs)
{
    setObjectName(QString::fromLatin1(nom));
    setToolTip(InfoBulleParametre(DescriptionDe(valeur)));
    montre();
    connect(&session_.document(), &DocumentTir::parametresChange, this, &ChampParametre::montre);
    connect(this, &QLineEdit::editingFinished, this, &ChampParametre::valide);
}

void ChampParametre::montre()
{
    const ParametresTir &p = session_.document().parametres();
    const std::optional<double> v = p.*valeur_;
    const DescriptionParametre &d = DescriptionDe(valeur_);
    // An unset value leaves the text empty, so the placeholder with its default shows through.
    texteMontre_ = v ? TexteValeurParametre(d, *v, session_.document().format()) : QString();
    setText(texteMontre_);
    if (!requis_) {
        const std::optional<double> defaut = ValeurEffective(p, d);
        setPlaceholderText(
            defaut ? QStringLiteral("%1 (défaut)")
                         .arg(TexteValeurParametre(d, *defaut, session_.document().format()))
                   : QStringLiteral("non renseigné"));
    }
    // The default in force is read whole, never cut off.
    const int marges = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + MargesTexte;
    // With a 2 px frame the margins come to 2 × 2 + 8 = 12: a 100 px placeholder gives a 112 px
    // field, a 40 px one stays at 80.
    setFixedWidth(
        std::max(LargeurChamp, fontMetrics().horizontalAdvance(placeholderText()) + marges));
}

void ChampParametre::valide()
{
    // Also stops a second commit when Enter is followed by leaving the field, since `montre` has
    // refreshed `texteMontre_` in between.
    if (text() == texteMontre_)
        return;
    const DescriptionParametre &d = DescriptionDe(valeur_);
    ExecuteCommande(dialogs_, [&] {
        // A blank counts as empty here, and the message names the parameter with its unit.
        if (requis_ && text().trimmed().isEmpty())
            throw ErreurConversion(
                QStringLiteral("%1 : une valeur est nécessaire").arg(d.libelleAvecUnite()));
        session_.document().modifieParametre(
            valeur_,
            LectureParametre(d, text(), session_.document().format(), d.libelleAvecUnite()));
    });
    // Refused, or the same value typed otherwise: the field shows the value held.
    montre();
}

} // namespace talvex
