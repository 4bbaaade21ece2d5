/*
 * Formats a number for the recovery files, e.g. 255 as " 255 ".
 */
#include "storage/PrintForm.h"

QString PrintForm(qint32 number) {
    const QString digits = QString::number(number);
    return number >= 0 ? QLatin1Char(' ') + digits + QLatin1Char(' ') : digits + QLatin1Char(' ');
}
