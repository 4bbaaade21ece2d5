/*
 * Builds the status bar from ElidedLabels added as permanent widgets. One stretching label mirrors
 * QStatusBar's current message through messageChanged, and addValue appends hidden value labels to
 * its right. paintEvent replaces the base drawing, so only the message label draws the message,
 * and it frames each visible label.
 */
#include "ui/StatusLine.h"

#include "ui/ElidedLabel.h"

#include <QPainter>
#include <QStyleOption>

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), message_(new ElidedLabel(this)) {
    setObjectName(QStringLiteral("statusLine"));
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->hide();
    // A permanent widget is never hidden for a message, as a normal one is.
    addPermanentWidget(message_, 1);
    // Each message set with showMessage reaches the label through this signal.
    connect(this, &QStatusBar::messageChanged, message_, &ElidedLabel::showText);
}

ElidedLabel* StatusLine::addValue(const char* objectName) {
    auto* label = new ElidedLabel(this);
    label->setObjectName(QString::fromLatin1(objectName));
    // Room between neighbours, a character wide, so two values never run together.
    const int gap = label->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    // Half the gap goes on each side: with an 'M' 10 pixels wide, each side gets 5.
    label->setContentsMargins(gap / 2, 0, gap / 2, 0);
    label->hide();
    addPermanentWidget(label);
    return label;
}

// The base paintEvent is not called, so QStatusBar's own message text is never painted under the
// values.
void StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    // Only direct ElidedLabel children are framed, which are the message and the values added
    // here; hidden ones get no frame.
    for (ElidedLabel* item : findChildren<ElidedLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!item->isVisible()) continue;
        QStyleOption frame;
        // The frame reaches 2 pixels beyond the label at the left and right and 1 pixel at the top
        // and bottom.
        frame.rect = item->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, item);
    }
}
