/*
 * Builds the "Called" window: a 5-column board of the 75 call numbers under column headings, a
 * Done button, and a count of numbers remaining. Both the board and the count are first filled
 * from the CallRegistry, then kept in step through its boardMarkChanged and
 * numbersRemainingChanged signals. The constructor builds the board before the footer, then sets
 * the window to stay on top.
 */
#include "ui/CalledWindow.h"

#include "card/MarkColours.h"
#include "chat/CallRegistry.h"
#include "ui/AccessibleRoles.h"
#include "ui/CellBoard.h"
#include "ui/CellLabel.h"
#include "ui/ColumnHeadings.h"
#include "ui/ControlNames.h"
#include "ui/SpokenNames.h"
#include "ui/StayOnTop.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CalledWindow::CalledWindow(const CallRegistry& registry, QWidget* parent)
    : QWidget(parent, Qt::Window), registry_(registry) {
    InstallAccessibleRoles();
    setObjectName(QStringLiteral("Called"));
    setWindowTitle(tr("Called"));
    auto* layout = new QVBoxLayout(this);
    addBoard(layout);
    addFooter(layout);
    SetStayOnTop(this, true);
}

void CalledWindow::addBoard(QVBoxLayout* layout) {
    auto* frame = new QGroupBox(tr("Numbers Called"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // Five columns and sixteen rows: row 0 holds the headings and rows 1..15 the numbers. A
    // smallest cell of 0 lets the board size itself to two digits of its font.
    auto* board = new CellBoard(5, 16, 0, frame);
    (new QVBoxLayout(frame))->addWidget(board);
    // Stretch 1 gives the board all spare height, so it grows with the window.
    layout->addWidget(frame, 1);
    AddColumnHeadings(board, QStringLiteral("Label2"));
    // Fifteen numbers a column: B 01..15 in the first, I 16..30 in the second.
    for (int k = 0; k < CallRegistry::kBoardSize; ++k) {
        auto* label = new CellLabel(board);
        label->setObjectName(ArrayElementName(QStringLiteral("Label1"), k));
        label->setCaption(CallRegistry::BoardCaption(k));
        label->setSpokenName(SpokenNumber(k / 15, CallRegistry::BoardCaption(k)));
        // The column is k / 15 and the row is 1 + k % 15, past the heading row; for example, k =
        // 20 lands in column 1, row 6.
        board->place(label, k / 15, 1 + k % 15);
        board_[k] = label;
        // Each cell takes its current mark from the registry here; later changes arrive through
        // the connection below.
        showBoardMark(k);
    }
    connect(&registry_, &CallRegistry::boardMarkChanged, this, &CalledWindow::showBoardMark);
}

void CalledWindow::addFooter(QVBoxLayout* layout) {
    auto* done = new QPushButton(tr("&Done"), this);
    done->setObjectName(QStringLiteral("Command1"));
    // Done only hides the window; the object and its connections stay alive.
    connect(done, &QPushButton::clicked, this, &QWidget::hide);
    layout->addWidget(done);

    auto* caption = new QLabel(tr("Numbers Remaining"), this);
    caption->setObjectName(QStringLiteral("Label3"));
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);

    remaining_ = new QLabel(this);
    remaining_->setObjectName(QStringLiteral("Label4"));
    remaining_->setAlignment(Qt::AlignCenter);
    layout->addWidget(remaining_);
    showRemaining();
    connect(&registry_, &CallRegistry::numbersRemainingChanged, this, &CalledWindow::showRemaining);
}

// Red is a called number; it is also bold and ringed, for players who do not
// tell red from the other grounds.
void CalledWindow::showBoardMark(int index) {
    const Mark mark = registry_.BoardMark(index);
    board_[index]->setBackground(ColourOf(mark));
    const bool called = mark == Mark::Marked;
    // A called cell gets the state "called" for screen readers; an uncalled one gets none.
    board_[index]->setMarked(called, called ? tr("called") : QString());
}

void CalledWindow::showRemaining() {
    const QString text = QString::number(registry_.NumbersRemaining());
    // The text is set only when the count has changed, which avoids needless repaints.
    if (remaining_->text() != text) remaining_->setText(text);
}
