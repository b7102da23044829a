#pragma once

#include "format/FormatSettings.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace talvex
{

// The words after a subcommand's name: its positional arguments and its "--name value"
// options.
struct ArgumentsCli {
    QStringList positionnels;
    QHash<QString, QString> options;
    QStringList drapeaux; // the options given that take no value

    bool drapeau(const QString &nom) const { return drapeaux.contains(nom); }

    QString option(const QString &nom, const QString &defaut = QString()) const
    {
        return options.value(nom, defaut);
    }
};

// Splits `mots`; an option not in `optionsPermises` nor in `drapeauxPermis`, an option
// without its value or a number of positional arguments other than `nombrePositionnels`
// throws ErreurConversion. Flags (`drapeauxPermis`) take no value.
ArgumentsCli LectureArguments(const QStringList &mots, const QStringList &optionsPermises,
                              int nombrePositionnels, const QStringList &drapeauxPermis = {});

// "--locale NAME" (fr_FR, en_US, C ...) gives that locale's conventions; without it, the
// system's. An unknown name throws ErreurConversion.
FormatSettings ReglagesFormat(const ArgumentsCli &arguments);

// A file that comes with the survey FILE (the first positional argument), named by
// `nomAssocie(FILE)`, when there is one; none when the flag `sans` is given or the survey comes
// from the standard input.
QString FichierAssocie(const ArgumentsCli &arguments, const QString &sans,
                       QString (*nomAssocie)(const QString &));

} // namespace talvex
