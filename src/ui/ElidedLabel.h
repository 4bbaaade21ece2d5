#pragma once
// A one-line label that gives way when space is short: it draws as much of
// its text as fits, ending in "…", and then offers the whole text in its
// tooltip. Its text and its accessible name are always the whole text, and a
// new text is reported to assistive technology as a value change.

#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Sets the whole text; hidden while it is empty.
    void showText(const QString& text);
    // Whether the text is cut short at the label's present width.
    bool isElided() const;
    // A longer text for the tooltip, shown whether or not the text is cut
    // short; empty: the tooltip offers the whole text when it is.
    void setDetails(const QString& details);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();

    QString details_;
};
