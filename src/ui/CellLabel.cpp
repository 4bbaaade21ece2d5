#include "ui/CellLabel.h"

#include "ui/Colours.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

// The number takes this share of the cell's height, so it grows with it.
constexpr double kTextShare = 0.42;
// Less inside a complete line's band, so the number stays clear of the ring.
constexpr double kBandedTextShare = 0.34;
constexpr int kSmallestText = 6;
constexpr int kSmallestRinged = 12;

}  // namespace

CellLabel::CellLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellLabel::setBackground(Colour colour) {
    if (painted_ && colour == background_) return;
    background_ = colour;
    painted_ = true;
    update();
}

void CellLabel::setEdge(std::optional<Colour> colour) {
    if (edge_ == colour) return;
    edge_ = colour;
    update();
}

// A QLabel that can take the focus keeps its text in a rich-text document
// for selecting it, some 15 kB a cell, made when the text is set, when the
// label is polished and when it takes the focus. A cell paints its own
// number and offers nothing to select: it keeps to the plain label at those
// three moments.
void CellLabel::setCaption(const QString& caption) {
    if (text() == caption) return;
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    setText(caption);
    setFocusPolicy(policy);
    updateAccessibleName();
}

void CellLabel::setSpokenName(const QString& name) {
    spokenName_ = name;
    updateAccessibleName();
}

void CellLabel::setMarked(bool marked, const QString& state) {
    if (state_ != state) {
        state_ = state;
        setAccessibleDescription(state);
        updateAccessibleName();
    }
    if (marked_ == marked) return;
    marked_ = marked;
    update();
}

void CellLabel::updateAccessibleName() {
    QString name = spokenName_.isEmpty() ? text() : spokenName_;
    if (!state_.isEmpty()) name += QStringLiteral(", ") + state_;
    if (accessibleName() != name) setAccessibleName(name);
}

QColor CellLabel::fillColour() const { return ToQColor(background_, palette()); }

QColor CellLabel::textColour() const {
    const QPalette::ColorRole role =
        background_ == colours::SystemWindowBackground ? QPalette::WindowText : QPalette::Text;
    return ReadableTextOn(fillColour(), palette().color(role));
}

QFont CellLabel::paintFont() const {
    QFont face = font();
    const double share = edge_ ? kBandedTextShare : kTextShare;
    face.setPixelSize(std::max(kSmallestText, static_cast<int>(height() * share)));
    if (marked_) face.setBold(true);
    return face;
}

void CellLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = fillColour();
    const QColor ink = textColour();
    painter.fillRect(rect(), fill);
    if (edge_) drawEdge(painter);
    painter.setPen(ink);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.setFont(paintFont());
    painter.drawText(rect(), Qt::AlignCenter, text());

    if (marked_) drawMarkCue(painter, ink);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// A ring around a number; a dot in a cell without one (a pattern cell).
// Tiny cells (the orientation grids) have no room for either.
void CellLabel::drawMarkCue(QPainter& painter, const QColor& ink) const {
    if (height() < kSmallestRinged) return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (text().isEmpty()) {
        const double radius = height() / 7.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QRectF(rect()).center(), radius, radius);
        return;
    }
    // Inside the band of a complete line's cell, if any.
    const int band = edge_ ? edgeWidth() + std::max(1, height() / 32) : 0;
    const int inset = std::max(std::max(2, height() / 8), band);
    painter.setPen(QPen(ink, std::max(1.0, height() / 16.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

// A seventh of the cell on each side, with the ring of a marked number inside
// it: the band, the ring and the number all stay in view.
int CellLabel::edgeWidth() const { return std::max(3, height() / 7); }

void CellLabel::drawEdge(QPainter& painter) const {
    const int width = edgeWidth();
    const QColor band = ToQColor(*edge_, palette());
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), band);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), band);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), band);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), band);
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (!rect().contains(event->position().toPoint())) return;
    if (event->button() == Qt::LeftButton) emit clicked();
    if (event->button() == Qt::RightButton) emit rightReleased(event->globalPosition().toPoint());
}

void CellLabel::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit clicked();
    } else if (menuKey) {
        emit rightReleased(mapToGlobal(rect().center()));
    } else if (event->key() == Qt::Key_Left) {
        emit moveRequested(-1, 0);
    } else if (event->key() == Qt::Key_Right) {
        emit moveRequested(1, 0);
    } else if (event->key() == Qt::Key_Up) {
        emit moveRequested(0, -1);
    } else if (event->key() == Qt::Key_Down) {
        emit moveRequested(0, 1);
    } else {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool CellLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish) return QFrame::event(event);
    return QLabel::event(event);
}

void CellLabel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    emit focusEntered();
    update();
}

void CellLabel::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}
