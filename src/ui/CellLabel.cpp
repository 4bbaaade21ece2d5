#include "ui/CellLabel.h"

#include "ui/Colours.h"

#include <QMouseEvent>

CellLabel::CellLabel(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

void CellLabel::setBackground(Colour colour) {
    if (painted_ && colour == background_) return;
    background_ = colour;
    painted_ = true;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

void CellLabel::setCaption(const QString& caption) {
    if (text() == caption) return;
    setText(caption);
    setAccessibleName(caption);
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (!rect().contains(event->position().toPoint())) return;
    if (event->button() == Qt::LeftButton) emit clicked();
    if (event->button() == Qt::RightButton) emit rightReleased(event->globalPosition().toPoint());
}
