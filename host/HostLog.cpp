/*
 * Writes one line to standard error, stamped in seconds with millisecond precision.
 */
#include "host/HostLog.h"

#include <cstdio>

void LogLine(std::chrono::milliseconds sinceStart, const QString& text) {
    std::fprintf(stderr, "[%10.3f] %s\n", static_cast<double>(sinceStart.count()) / 1000.0,
                 text.toUtf8().constData());
}
