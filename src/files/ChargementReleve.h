#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "model/ReleveBrut.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvex
{

// The kinds of input a survey is read from. Automatique: ".rel" by its extension, otherwise
// by the first bytes.
enum class FormatReleve { Automatique, Releve, Instrument, Echange };

struct ResultatChargement {
    FormatReleve format = FormatReleve::Releve; // the format read, never Automatique
    // French lines for the user after a successful load (a date read in another format ...).
    QStringList avertissements;
};

// The format of `contenu` read from the file `nomFichier`: ".rel" by the extension;
// otherwise instrument text when its first profile "F<front>P<profile>R" comes before any
// line break, the exchange file when its first two lines both hold a colon, else a survey
// file.
FormatReleve FormatDuContenu(const QString &nomFichier, const QByteArray &contenu);

// The one way a survey is read, by the window and the companion alike. Reads `chemin` once
// (within TailleMaximaleEntree, streams included), resets `releve` (initialise: the date and
// hole heads stay, as after any reset) and fills it with the hole points computed.
// `hauteurMire` is the target-height field's text, used by instrument text only; `brut`
// receives the parsed instrument text when given. A survey read from a file takes the
// file's name (`NomReleve`); one read from instrument text has none. Throws ErreurConversion
// with the French reason; `releve` is then partly filled.
ResultatChargement ChargeReleve(const QString &chemin, FormatReleve format, TReleve &releve,
                                const FormatSettings &f, const QString &hauteurMire = QString(),
                                TReleveBrut *brut = nullptr);

// The same from bytes already read (a transfer, the standard input); `nom` names them in
// messages and becomes `NomReleve` as a file's path does.
ResultatChargement ChargeContenuReleve(const QByteArray &contenu, const QString &nom,
                                       FormatReleve format, TReleve &releve,
                                       const FormatSettings &f,
                                       const QString &hauteurMire = QString(),
                                       TReleveBrut *brut = nullptr);

} // namespace talvex
