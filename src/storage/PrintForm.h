#pragma once
// How the recovery files write a whole number: its decimal digits, preceded
// by a space when it is 0 or more or by "-" when it is negative, and followed
// by one space (" 255 ", "-2147483643 ").

#include <QString>
#include <QtGlobal>

QString PrintForm(qint32 number);
