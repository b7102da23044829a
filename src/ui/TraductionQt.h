#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace talvex
{

// Qt's own texts (file and print dialogs, their buttons, the question before replacing a
// file) in French when `langue` is French, from Qt's translations installed on the system.
// The translator installed, owned by `application`; null when none was installed.
QTranslator *ChargeTraductionQt(QCoreApplication &application, const QLocale &langue);

} // namespace talvex
