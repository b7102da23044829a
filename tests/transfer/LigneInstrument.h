#pragma once

#include "PseudoTerminal.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace talvex
{

// The instrument's end of a pseudo-terminal pair, sending on the receiver's event loop.
class LigneInstrument
{
public:
    const QString port() const { return QString::fromStdString(pty_.slavePath()); }

    void envoie(const QByteArray &octets) { pty_.write(octets.toStdString()); }
    void envoieDans(std::chrono::milliseconds delai, const QByteArray &octets)
    {
        QTimer::singleShot(delai, &contexte_, [this, octets] { envoie(octets); });
    }
    void raccroche() { pty_.close(); }

private:
    PseudoTerminal pty_;
    QObject contexte_; // drops pending sends when the line goes
};

// Every byte value, the accented 233 among them, then a survey-like text.
inline QByteArray texteComplet()
{
    QByteArray texte;
    for (int code = 0; code < 256; ++code)
        texte.append(static_cast<char>(code));
    texte.append("A1500B1200F1P1R01234V-0450H12000R01010V-1200H12010\r\n:");
    return texte;
}

} // namespace talvex
