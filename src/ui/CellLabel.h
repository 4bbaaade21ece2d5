#pragma once
// One square cell of a board: a card cell, a pattern-grid cell, a column
// heading or a number of the called-numbers board. It paints itself: the
// model's colour as the ground (white and the system colour follow the
// desktop palette), a text colour chosen to stay readable on that ground, the
// number scaled with the cell, and for a marked cell a second cue besides
// colour (bold text and a ring, or a dot in a cell without text). It takes keyboard focus where its board lets
// it: Space acts as a left click, the menu key as a right click, arrows ask
// the board to move on.

#include "card/Colour.h"

#include <QColor>
#include <QLabel>

#include <optional>

class QPainter;

class CellLabel : public QLabel {
    Q_OBJECT
public:
    explicit CellLabel(QWidget* parent = nullptr);

    // Repaints only when the colour really changes.
    void setBackground(Colour colour);
    Colour background() const { return background_; }
    void setCaption(const QString& caption);
    // What a screen reader calls the cell ("B 14", "Pattern row 2 column 3");
    // the caption while none is given. Its state follows after a comma.
    void setSpokenName(const QString& name);
    // A mark beyond its colour: bold and ringed; `state` (e.g. "marked",
    // "on") is the cell's state as a screen reader speaks it, "" for none.
    void setMarked(bool marked, const QString& state = QString());
    bool isMarked() const { return marked_; }
    // A band of `colour` along the cell's border, inside it; the ground and
    // the mark stay visible within. None: no band.
    void setEdge(std::optional<Colour> colour);
    std::optional<Colour> edge() const { return edge_; }

    // The colours and font it paints with under its current palette and size.
    QColor fillColour() const;
    QColor textColour() const;
    QFont paintFont() const;

signals:
    void clicked();
    void rightReleased(const QPoint& globalPosition);
    // An arrow key: move the focus by this many columns and rows.
    void moveRequested(int columns, int rows);
    void focusEntered();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void drawMarkCue(QPainter& painter, const QColor& ink) const;
    int edgeWidth() const;
    void drawEdge(QPainter& painter) const;
    void updateAccessibleName();

    Colour background_ = colours::White;
    std::optional<Colour> edge_;
    QString spokenName_;
    QString state_;
    bool painted_ = false;
    bool marked_ = false;
};
