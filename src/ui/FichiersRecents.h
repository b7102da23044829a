#pragma once

#include <QString>
#include <QStringList>

namespace talvex
{

// The survey files last opened or saved, most recent first, kept in the user's settings
// so that they outlive the program.
class FichiersRecents
{
public:
    static constexpr int Nombre = 8;

    QStringList liste() const;
    // `chemin` goes first; the oldest beyond Nombre is dropped.
    void ajoute(const QString &chemin);
    void retire(const QString &chemin);

private:
    static void ecrit(const QStringList &chemins);
};

} // namespace talvex
