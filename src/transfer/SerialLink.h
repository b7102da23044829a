#pragma once

#include "transfer/SerialSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace talvex
{

// A byte stream from an instrument. Arrivals are announced by `arrived`; the receiver
// takes them with `readAvailable`, so nothing ever blocks the thread that owns the link.
class SerialLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // False when the port cannot be opened; `errorString` then gives the reason, in French.
    virtual bool open(const SerialSettings &settings) = 0;
    // Drops whatever was received and not yet read.
    virtual void clearInput() = 0;
    virtual QByteArray readAvailable() = 0;
    // Closing a closed link does nothing.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString errorString() const = 0;

signals:
    void arrived();
    // The link broke while open (device gone, other end hung up); it stays open until closed.
    // `reason` is in French.
    void failed(const QString &reason);
};

} // namespace talvex
