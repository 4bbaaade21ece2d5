#pragma once
// The fastest pace the link can keep: every call is one message, and flood
// control lets out only so many a second. A faster pace would pile calls up
// behind flood control, where they reach the channel late and in bursts.

#include "Settings.h"

#include <QString>

#include <chrono>

// The shortest time between two calls that flood control lets out; zero when
// flood control is off.
std::chrono::milliseconds FastestPace(const wadapi::IrcSettings& irc);

// Why pace cannot be kept on this link, naming the fastest pace that can;
// empty when it can.
QString PaceProblem(std::chrono::milliseconds pace, const wadapi::IrcSettings& irc);
