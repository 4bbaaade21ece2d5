#pragma once
// The status-line words for a claim or registration that did not reach the
// host: what did not go out, why, and what happens next.

#include "session/SendReport.h"

#include <QString>

QString SendFailureText(const SendReport& report);
