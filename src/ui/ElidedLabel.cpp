/*
 * Keeps a QLabel's whole text but paints only the part that fits, ending in "…". It keeps the
 * tooltip in step: showText, setDetails and each resize recompute it, and isElided decides whether
 * the whole text belongs there.
 */
#include "ui/ElidedLabel.h"

#include "ui/AccessibleRoles.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

#include <algorithm>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    InstallAccessibleRoles();
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::showText(const QString& text) {
    // An unchanged text returns early, so no repeated value-change event reaches assistive
    // technology.
    if (this->text() == text) return;
    setText(text);
    setVisible(!text.isEmpty());
    updateToolTip();
    QAccessibleValueChangeEvent changed(this, text);
    QAccessible::updateAccessibility(&changed);
}

bool ElidedLabel::isElided() const {
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

// Room for the ellipsis and a character or two; the rest is given way.
QSize ElidedLabel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("M…")) + margins.left() + margins.right();
    // Capped at sizeHint's width, so a text shorter than "M…" asks for no more than its own width.
    return {std::min(width, sizeHint().width()), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    // The whole text is kept; only this painted copy is cut to the room's width, with the
    // alignment mirrored for right-to-left layouts.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ElidedLabel::setDetails(const QString& details) {
    details_ = details;
    updateToolTip();
}

// A tooltip that only repeats what is in view would be noise.
void ElidedLabel::updateToolTip() {
    const QString tip = !details_.isEmpty() ? details_ : isElided() ? text() : QString();
    if (toolTip() != tip) setToolTip(tip);
}
