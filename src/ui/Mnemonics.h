#pragma once
// Captions carry an "&" before the letter that Alt+letter reaches; what a
// screen reader or automation calls the control is the caption without it.

#include <QString>

inline QString WithoutMnemonic(QString caption) {
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}
