#pragma once
// The main window's status line: the session's message at the left and the
// game's values at the right, each giving way with "…" (the whole text in
// its tooltip and accessible name) rather than running past the window's
// edge. Messages are set with QStatusBar::showMessage as usual.

#include <QStatusBar>

class ElidedLabel;

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // A value kept at the right, named `objectName`; empty until set.
    ElidedLabel* addValue(const char* objectName);

protected:
    // QStatusBar draws a message across the whole line, under the values;
    // here the message label draws it in its own place.
    void paintEvent(QPaintEvent* event) override;

private:
    ElidedLabel* message_;
};
