#include "ui/BingoGameWindow.h"

#include "games/BingoGameEditor.h"
#include "ui/CellBoard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The orientation grids are small pictures without numbers.
constexpr int kOrientationCell = 9;

}  // namespace

// Name on top; the pattern with the buttons and "Twisted" to its right; the
// game selector below; then the two rows of orientation grids.
BingoGameWindow::BingoGameWindow(BingoGameEditor& editor, QWidget* mainWindow)
    : EditorWindowBase(editor, mainWindow, QStringLiteral("BingoGame"), tr("Bingo Game")), editor_(editor) {
    auto* layout = new QGridLayout(this);
    QLabel* nameLabel = addLabel(QStringLiteral("Label2"), tr("&Name:"));
    layout->addWidget(nameLabel, 0, 0);
    layout->addWidget(addNameBox(nameLabel), 0, 1, 1, 2);

    QGroupBox* pattern = addFrame(QStringLiteral("Frame1"), tr("Bingo Game"));
    addPatternGrid(pattern);
    layout->addWidget(pattern, 1, 0, 1, 2);
    layout->addLayout(addButtons(), 1, 2);

    QLabel* gameLabel = addLabel(QStringLiteral("Label3"), tr("&Game:"));
    layout->addWidget(gameLabel, 2, 0);
    layout->addWidget(addSelector(gameLabel), 2, 1, 1, 2);
    addOrientationFrames(layout, 3);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
}

void BingoGameWindow::refreshFromModel() {
    EditorWindowBase::refreshFromModel();
    mirrorTwisted();
    mirrorOrientations();
}

QVBoxLayout* BingoGameWindow::addButtons() {
    QVBoxLayout* column = addCommandButtons();
    column->addWidget(addTwistedBox());
    column->addStretch(1);
    return column;
}

QCheckBox* BingoGameWindow::addTwistedBox() {
    twistedBox_ = new QCheckBox(tr("&Twisted"), this);
    twistedBox_->setObjectName(QStringLiteral("Check1"));
    // toggled, not clicked: a screen reader's toggle action flips the box
    // without a click, and the editor must follow it all the same.
    connect(twistedBox_, &QCheckBox::toggled, &editor_, &BingoGameEditor::setTwisted);
    connect(&editor_, &BingoGameEditor::twistedChanged, this, &BingoGameWindow::mirrorTwisted);
    mirrorTwisted();
    return twistedBox_;
}

// Frame3 ("Twisted Game") holds orientations 1 to 4 in Label4..Label7, the
// uncaptioned Frame2 below it orientations 5 to 8 in Label8..Label11.
void BingoGameWindow::addOrientationFrames(QGridLayout* layout, int row) {
    QGroupBox* upper = addFrame(QStringLiteral("Frame3"), tr("Twisted Game"));
    QGroupBox* lower = addFrame(QStringLiteral("Frame2"), QString());
    auto* upperRow = new QHBoxLayout(upper);
    auto* lowerRow = new QHBoxLayout(lower);
    for (int o = 0; o < kOrientationCount; ++o) {
        QGroupBox* frame = o < 4 ? upper : lower;
        orientationGrids_.emplace_back(frame, QStringLiteral("Label%1").arg(4 + o), kOrientationCell);
        (o < 4 ? upperRow : lowerRow)->addWidget(orientationGrids_.back().board());
    }
    layout->addWidget(upper, row, 0, 1, 3);
    layout->addWidget(lower, row + 1, 0, 1, 3);
    connect(&editor_, &BingoGameEditor::orientationsChanged, this, &BingoGameWindow::mirrorOrientations);
    mirrorOrientations();
}

void BingoGameWindow::mirrorTwisted() { twistedBox_->setChecked(editor_.twisted()); }

void BingoGameWindow::mirrorOrientations() {
    for (int o = 0; o < kOrientationCount; ++o) orientationGrids_[o].showColours(editor_.orientations()[o]);
}
