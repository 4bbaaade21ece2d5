#pragma once
// The host's log on the error output: one line per event, stamped with the
// seconds since the host started on a steady clock, so the lines of a run can
// be laid beside a chat server's own record of the same moments.

#include <QString>

#include <chrono>

void LogLine(std::chrono::milliseconds sinceStart, const QString& text);
