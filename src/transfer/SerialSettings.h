#pragma once

#include <QSerialPort>
#include <QString>

namespace talvex
{

// The line settings of a serial link; the defaults are those the Korvane talks with.
struct SerialSettings {
    QString portName;
    QSerialPort::BaudRate baudRate = QSerialPort::Baud9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
    bool dataTerminalReady = false;
    bool requestToSend = false;
};

} // namespace talvex
