#pragma once

#include <QByteArray>

namespace talvex
{

// What the session needs of the instrument transfer: whether received text waits, the
// text itself, and clearing the flag once the survey is closed. The transfer window
// provides it; tests provide their own.
class SourceTransfert
{
public:
    virtual ~SourceTransfert() = default;

    virtual bool DonneesTransferees() const = 0;
    virtual QByteArray TexteTransfere() const = 0;
    virtual void setDonneesTransferees(bool valeur) = 0;
};

} // namespace talvex
