#pragma once
// A wait that keeps the window alive: processes pending events until the
// pump's monotonic clock has moved on by the given number of seconds.

class EventPump;

void Pause(double seconds, EventPump& pump);
