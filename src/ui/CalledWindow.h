#pragma once
// The window "Called": the board of the 75 numbers with every number taken
// from the chat in red, and how many numbers remain. It mirrors the
// called-number registry, so it shows the right marks whenever it is shown,
// however late it was created. "Done" hides it; it stays above other windows.
// The board grows with the window.

#include <QWidget>

#include <array>

class CallRegistry;
class CellLabel;
class QLabel;
class QVBoxLayout;

class CalledWindow : public QWidget {
    Q_OBJECT
public:
    CalledWindow(const CallRegistry& registry, QWidget* parent = nullptr);

private:
    void addBoard(QVBoxLayout* layout);
    void addFooter(QVBoxLayout* layout);
    void showBoardMark(int index);
    void showRemaining();

    const CallRegistry& registry_;
    std::array<CellLabel*, 75> board_{};
    QLabel* remaining_ = nullptr;
};
