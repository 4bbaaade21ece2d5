#pragma once
// Lets GoogleTest print Qt texts readably in failure messages (it would
// otherwise dump their bytes). Control characters are shown escaped so a
// stray CR LF or NUL is visible.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <ostream>

inline void PrintTo(QStringView text, std::ostream* os) {
    *os << '"';
    for (const QChar c : text) {
        if (c == u'\r') *os << "\\r";
        else if (c == u'\n') *os << "\\n";
        else if (c.unicode() < 0x20) *os << "\\x" << std::hex << int(c.unicode()) << std::dec;
        else *os << QString(c).toStdString();
    }
    *os << '"';
}
inline void PrintTo(const QString& text, std::ostream* os) { PrintTo(QStringView(text), os); }
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) *os << ", ";
        PrintTo(list[i], os);
    }
    *os << '}';
}
