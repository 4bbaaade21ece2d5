#pragma once
// A small bordered, centred label with a background colour: the cells of the
// card, of the pattern grids and of the called-numbers board. Reports clicks
// (left and right button releases) so windows can forward them.

#include "card/Colour.h"

#include <QLabel>

class CellLabel : public QLabel {
    Q_OBJECT
public:
    explicit CellLabel(QWidget* parent = nullptr);

    // Repaints only when the colour really changes.
    void setBackground(Colour colour);
    Colour background() const { return background_; }
    void setCaption(const QString& caption);

signals:
    void clicked();
    void rightReleased(const QPoint& globalPosition);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Colour background_ = colours::White;
    bool painted_ = false;
};
