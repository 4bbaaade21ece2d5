#pragma once
// The wall clock behind a small interface, so tests and the screenshot tool
// give chat lines fixed times instead of the moment they ran.

#include <QtGlobal>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01T00:00:00Z.
    virtual qint64 nowMs() const = 0;
};

// The program's clock: the system's time.
class SystemClock : public Clock {
public:
    qint64 nowMs() const override;
};
