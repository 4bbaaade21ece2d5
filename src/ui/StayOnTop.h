#pragma once
// "Stay On Top": keeps a top-level window above the other windows of the
// desktop, or lets it be a normal window again.

class QWidget;

// Sets or clears the window's stay-on-top hint. A visible window is shown
// again at once, since changing a window's flags hides it.
void SetStayOnTop(QWidget* window, bool on);
