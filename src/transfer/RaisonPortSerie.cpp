#include "transfer/RaisonPortSerie.h"

#include "format/RaisonSysteme.h"

namespace talvex
{

namespace
{

QString RaisonGenerale(QSerialPort::SerialPortError erreur)
{
    switch (erreur) {
    case QSerialPort::NoError:
        return QStringLiteral("aucune erreur");
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("port introuvable");
    case QSerialPort::PermissionError:
        return QStringLiteral("accès refusé, ou port déjà utilisé par un autre programme");
    case QSerialPort::OpenError:
        return QStringLiteral("port déjà ouvert");
    case QSerialPort::NotOpenError:
        return QStringLiteral("port fermé");
    case QSerialPort::WriteError:
        return QStringLiteral("erreur d'écriture sur le port");
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        // Which of the two a hang-up gives depends on the errno left over.
        return QStringLiteral("l'appareil a coupé la liaison ou n'est plus joignable");
    case QSerialPort::UnsupportedOperationError:
        return QStringLiteral("opération que ce périphérique ne prend pas en charge");
    case QSerialPort::TimeoutError:
        return QStringLiteral("délai dépassé");
    case QSerialPort::UnknownError:
        break;
    }
    return QStringLiteral("erreur inconnue du port série");
}

} // namespace

// A failure of the open stream comes with whatever errno was left, often the refusal of
// modem lines on a pseudo-terminal: only the kind of failure is told then.
QString RaisonPortSerie(QSerialPort::SerialPortError erreur, const QString &texteQt)
{
    if (erreur == QSerialPort::ReadError || erreur == QSerialPort::WriteError ||
        erreur == QSerialPort::ResourceError)
        return RaisonGenerale(erreur);
    const QString systeme = RaisonSystemeDuTexte(texteQt);
    return systeme.isEmpty() ? RaisonGenerale(erreur) : systeme;
}

} // namespace talvex
