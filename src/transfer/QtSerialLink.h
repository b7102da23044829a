#pragma once

#include "transfer/SerialLink.h"

#include <QSerialPort>

namespace talvex
{

// The serial link over QSerialPort: a COM-like device, a Bluetooth rfcomm port or a pty.
class QtSerialLink : public SerialLink
{
    Q_OBJECT
public:
    explicit QtSerialLink(QObject *parent = nullptr);

    bool open(const SerialSettings &settings) override;
    void clearInput() override;
    QByteArray readAvailable() override;
    void close() override;
    bool isOpen() const override;
    QString errorString() const override;

private:
    bool applySettings(const SerialSettings &settings);
    bool modemLinesHeld(const SerialSettings &settings);
    void onError(QSerialPort::SerialPortError error);
    void retiensErreur(QSerialPort::SerialPortError error);

    QSerialPort port_;
    QString errorString_;
};

} // namespace talvex
