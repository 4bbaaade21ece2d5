#pragma once
// The status-line words for a claim or registration the chat library holds
// in its queue: waiting to be sent, and why when the room says (no
// connection to its server).

#include "session/SendReport.h"

#include <QString>

QString SendWaitingText(const SendReport& report);
