#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// Runs the built talvex-cli as a user would, for the tests of each subcommand.

struct Sortie {
    int code = -1;
    QByteArray standard;
    QByteArray erreur;
};

inline Sortie lancer(const QStringList &arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(TALVEX_CLI), arguments);
    EXPECT_TRUE(cli.waitForFinished(30000));
    return {cli.exitCode(), cli.readAllStandardOutput(), cli.readAllStandardError()};
}

inline QByteArray octets(const QString &nomFichier)
{
    QFile fichier(nomFichier);
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
    return fichier.readAll();
}
