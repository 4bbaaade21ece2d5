#include "ui/CalledWindow.h"

#include "chat/CallRegistry.h"
#include "ui/CellLabel.h"
#include "ui/ColumnHeadings.h"
#include "ui/ControlNames.h"
#include "ui/StayOnTop.h"
#include "ui/Twips.h"
#include "ui/WindowFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

CalledWindow::CalledWindow(const CallRegistry& registry, QWidget* parent)
    : QWidget(parent, Qt::Window), registry_(registry) {
    setObjectName(QStringLiteral("Called"));
    setWindowTitle(QStringLiteral("Called"));
    setFont(WindowFont());
    setFixedSize(TwipsToPixels(1605), TwipsToPixels(5145));
    addBoard();
    addFooter();
    SetStayOnTop(this, true);
}

void CalledWindow::addBoard() {
    auto* frame = new QGroupBox(QStringLiteral("Numbers Called"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    PlaceInTwips(frame, 120, 0, 1455, 4215);
    AddColumnHeadings(frame, QStringLiteral("Label2"));
    // Fifteen numbers a column: B 01..15 in the first, I 16..30 in the second.
    for (int k = 0; k < CallRegistry::kBoardSize; ++k) {
        auto* label = new CellLabel(frame);
        label->setObjectName(ArrayElementName(QStringLiteral("Label1"), k));
        label->setCaption(CallRegistry::BoardCaption(k));
        PlaceInTwips(label, 120 + 240 * (k / 15), 480 + 240 * (k % 15), 255, 255);
        board_[k] = label;
        showBoardColour(k);
    }
    connect(&registry_, &CallRegistry::boardColourChanged, this, &CalledWindow::showBoardColour);
}

void CalledWindow::addFooter() {
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("Command1"));
    PlaceInTwips(done, 120, 4320, 1455, 255);
    connect(done, &QPushButton::clicked, this, &QWidget::hide);

    auto* caption = new QLabel(QStringLiteral("Numbers Remaining"), this);
    caption->setObjectName(QStringLiteral("Label3"));
    caption->setAlignment(Qt::AlignCenter);
    PlaceInTwips(caption, 120, 4680, 1455, 255);

    remaining_ = new QLabel(this);
    remaining_->setObjectName(QStringLiteral("Label4"));
    PlaceInTwips(remaining_, 600, 4920, 375, 255);
    showRemaining();
    connect(&registry_, &CallRegistry::numbersRemainingChanged, this, &CalledWindow::showRemaining);
}

void CalledWindow::showBoardColour(int index) {
    board_[index]->setBackground(registry_.BoardColour(index));
}

void CalledWindow::showRemaining() {
    if (remaining_->text() != registry_.NumbersRemaining())
        remaining_->setText(registry_.NumbersRemaining());
}
