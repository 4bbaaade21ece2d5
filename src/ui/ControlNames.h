#pragma once
// Object names of control-array elements, written as the arrays are indexed:
// "Label3(12)", "mnu1(7)".

#include <QString>

inline QString ArrayElementName(const QString& arrayName, int index) {
    return QStringLiteral("%1(%2)").arg(arrayName).arg(index);
}
