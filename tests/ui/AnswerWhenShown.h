#pragma once
// Answers a modal dialog or pop-up menu from inside its own event loop: a
// test sets one up, then runs the command that opens the dialog; as soon as a
// widget of the expected type is the active pop-up or modal window, the
// answer runs once. Nothing is answered after the object goes away.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace uitest {

template <typename Widget>
class AnswerWhenShown {
public:
    explicit AnswerWhenShown(std::function<void(Widget&)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    bool answered() const { return answered_; }

private:
    void poll() {
        QWidget* top = QApplication::activePopupWidget();
        if (!top) top = QApplication::activeModalWidget();
        auto* widget = qobject_cast<Widget*>(top);
        if (!widget) return;
        timer_.stop();
        answered_ = true;
        answer_(*widget);
    }

    std::function<void(Widget&)> answer_;
    QTimer timer_;
    bool answered_ = false;
};

}  // namespace uitest
