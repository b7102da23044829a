#pragma once

#include <QSerialPort>
#include <QString>

namespace talvex
{

// The French reason for a serial port failure: the system's cause when Qt quotes one,
// otherwise the kind of failure the port reports.
QString RaisonPortSerie(QSerialPort::SerialPortError erreur, const QString &texteQt);

} // namespace talvex
