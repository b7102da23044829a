/*
 * Carries the serial link over one QSerialPort. Opening succeeds only once the line settings and
 * modem lines are accepted too; otherwise the port is closed again. Failures reach the caller in
 * two ways: open returns false, while a break of the running stream is signalled by failed. Both
 * store their French reason in errorString_ first.
 */
#include "transfer/QtSerialLink.h"

#include "transfer/RaisonPortSerie.h"

namespace talvex
{

QtSerialLink::QtSerialLink(QObject *parent) : SerialLink(parent)
{
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::arrived);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLink::onError);
}

bool QtSerialLink::open(const SerialSettings &settings)
{
    close();
    port_.setPortName(settings.portName);
    if (!port_.open(QIODevice::ReadWrite)) {
        // Kept as our own copy, since the port's error state changes with later calls.
        retiensErreur(port_.error());
        return false;
    }
    // Modem lines can only be driven on an open port, hence after opening.
    if (!applySettings(settings) || !modemLinesHeld(settings)) {
        // The reason must be taken before close, which clears the device's error text.
        retiensErreur(port_.error());
        port_.close();
        return false;
    }
    errorString_.clear();
    return true;
}

bool QtSerialLink::applySettings(const SerialSettings &settings)
{
    // Evaluation stops at the first refusal, so the port's error is the one that setting met.
    return port_.setBaudRate(settings.baudRate) && port_.setDataBits(settings.dataBits) &&
           port_.setParity(settings.parity) && port_.setStopBits(settings.stopBits) &&
           port_.setFlowControl(settings.flowControl);
}

// A pseudo-terminal has no modem lines: refusing to drive them is no fault there.
bool QtSerialLink::modemLinesHeld(const SerialSettings &settings)
{
    const auto held = [this](bool done) {
        return done || port_.error() == QSerialPort::UnsupportedOperationError;
    };
    return held(port_.setDataTerminalReady(settings.dataTerminalReady)) &&
           held(port_.setRequestToSend(settings.requestToSend));
}

void QtSerialLink::clearInput()
{
    // Clearing a closed QSerialPort would raise an error of its own.
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
}

QByteArray QtSerialLink::readAvailable()
{
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

void QtSerialLink::close()
{
    if (port_.isOpen())
        port_.close();
}

bool QtSerialLink::isOpen() const
{
    return port_.isOpen();
}

QString QtSerialLink::errorString() const
{
    return errorString_;
}

// Only failures of the open stream are news for the receiver; the others are answered
// by the call that met them.
void QtSerialLink::onError(QSerialPort::SerialPortError error)
{
    // Errors met while opening arrive before the port is open; open reports those itself.
    if (!port_.isOpen())
        return;
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    // Stored before the signal, so a slot calling errorString gets this same reason.
    retiensErreur(error);
    emit failed(errorString_);
}

void QtSerialLink::retiensErreur(QSerialPort::SerialPortError error)
{
    errorString_ = RaisonPortSerie(error, port_.errorString());
}

} // namespace talvex
