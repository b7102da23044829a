#include "ui/ChampParametre.h"

#include "format/ErreurConversion.h"
#include "model/SaisieParametre.h"
#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"

namespace talvex
{

namespace
{

constexpr int LargeurChamp = 80;

} // namespace

ChampParametre::ChampParametre(const char *nom, std::optional<double> ParametresTir::*valeur,
                               SessionReleve &session, Dialogs &dialogs, QWidget *parent,
                               bool requis)
    : QLineEdit(parent), valeur_(valeur), requis_(requis), session_(session), dialogs_(dialogs)
{
    setObjectName(QString::fromLatin1(nom));
    setMaximumWidth(LargeurChamp);
    setToolTip(DescriptionDe(valeur).libelleAvecUnite());
    montre();
    connect(&session_.document(), &DocumentTir::parametresChange, this, &ChampParametre::montre);
    connect(this, &QLineEdit::editingFinished, this, &ChampParametre::valide);
}

void ChampParametre::montre()
{
    const ParametresTir &p = session_.document().parametres();
    const std::optional<double> v = p.*valeur_;
    const DescriptionParametre &d = DescriptionDe(valeur_);
    texteMontre_ = v ? TexteValeurParametre(d, *v, session_.document().format()) : QString();
    setText(texteMontre_);
    if (requis_)
        return;
    const std::optional<double> defaut = ValeurEffective(p, d);
    setPlaceholderText(
        defaut ? QStringLiteral("par défaut : %1")
                     .arg(TexteValeurParametre(d, *defaut, session_.document().format()))
               : QStringLiteral("par défaut"));
}

void ChampParametre::valide()
{
    if (text() == texteMontre_)
        return;
    const DescriptionParametre &d = DescriptionDe(valeur_);
    ExecuteCommande(dialogs_, [&] {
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
