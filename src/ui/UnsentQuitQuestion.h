#pragma once
// The question put before the program closes while a claim or registration
// still waits in the chat library's queue: closing would lose it. "Wait"
// is the default and the answer to Escape; only "Quit" closes.

#include "session/SendReport.h"

class QWidget;

// True when the player chooses to quit all the same.
bool AskQuitWithUnsent(QWidget* parent, const SendReport& unsent);
