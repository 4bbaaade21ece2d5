/*
 * Sets or clears a window's stay-on-top flag, showing it again if it was visible; an unchanged
 * state is skipped.
 */
#include "ui/StayOnTop.h"

#include <QWidget>

void SetStayOnTop(QWidget* window, bool on) {
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) window->show();
}
