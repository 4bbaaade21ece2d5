#include "ui/BingoGameWindow.h"

#include "games/BingoGameEditor.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// The small orientation grids: four to a frame, 135-twip cells 120 apart.
constexpr int kGridBases[] = {120, 840, 1560, 2280};
constexpr int kGridTop = 240;
constexpr int kGridStep = 120;
constexpr int kGridCellSize = 135;

}  // namespace

BingoGameWindow::BingoGameWindow(BingoGameEditor& editor, QWidget* mainWindow)
    : EditorWindowBase(editor, mainWindow, QStringLiteral("BingoGame"), QStringLiteral("Bingo Game"),
                       QSize(3180, 4515)),
      editor_(editor) {
    QLabel* nameLabel = addLabel(this, QStringLiteral("Label2"), QStringLiteral("Name:"), {120, 120, 855, 255});
    addNameBox(nameLabel, {600, 120, 2415, 285});
    addPatternGrid(addFrame(QStringLiteral("Frame1"), QStringLiteral("Bingo Game"), {120, 480, 1455, 1695}));
    addButtons();
    addTwistedBox();
    QLabel* gameLabel = addLabel(this, QStringLiteral("Label3"), QStringLiteral("Game:"), {120, 2280, 615, 255});
    addSelector(gameLabel, {720, 2280, 2415, 315});
    addOrientationFrames();
}

void BingoGameWindow::refreshFromModel() {
    EditorWindowBase::refreshFromModel();
    mirrorTwisted();
    mirrorOrientations();
}

void BingoGameWindow::addButtons() {
    addButton(QStringLiteral("Command1"), QStringLiteral("Add Game"), {1680, 600, 1455, 255},
              [this] { return editor_.addGame(); });
    addButton(QStringLiteral("Command4"), QStringLiteral("Change Game"), {1680, 900, 1455, 255},
              [this] { return editor_.changeGame(); });
    addButton(QStringLiteral("Command3"), QStringLiteral("Clear Game"), {1680, 1200, 1455, 255}, [this] {
        editor_.clearGame();
        return EditorOutcome{};
    });
    addButton(QStringLiteral("Command2"), QStringLiteral("Ok"), {1680, 1500, 1455, 255}, [this] {
        handBackToMainWindow();
        return editor_.ok();
    });
}

void BingoGameWindow::addTwistedBox() {
    twistedBox_ = new QCheckBox(QStringLiteral("Twisted"), this);
    twistedBox_->setObjectName(QStringLiteral("Check1"));
    PlaceInTwips(twistedBox_, 1680, 1800, 1335, 375);
    connect(twistedBox_, &QCheckBox::clicked, &editor_, &BingoGameEditor::setTwisted);
    connect(&editor_, &BingoGameEditor::twistedChanged, this, &BingoGameWindow::mirrorTwisted);
    mirrorTwisted();
}

// Frame3 ("Twisted Game") holds orientations 1 to 4 in Label4..Label7, the
// uncaptioned Frame2 below it orientations 5 to 8 in Label8..Label11.
void BingoGameWindow::addOrientationFrames() {
    QGroupBox* upper = addFrame(QStringLiteral("Frame3"), QStringLiteral("Twisted Game"), {120, 2640, 3015, 975});
    QGroupBox* lower = addFrame(QStringLiteral("Frame2"), QString(), {120, 3480, 3015, 975});
    for (int o = 0; o < kOrientationCount; ++o) {
        QGroupBox* frame = o < 4 ? upper : lower;
        const PatternGridLayout layout{kGridBases[o % 4], kGridTop, kGridStep, kGridCellSize};
        orientationGrids_.emplace_back(frame, QStringLiteral("Label%1").arg(4 + o), layout);
    }
    connect(&editor_, &BingoGameEditor::orientationsChanged, this, &BingoGameWindow::mirrorOrientations);
    mirrorOrientations();
}

void BingoGameWindow::mirrorTwisted() { twistedBox_->setChecked(editor_.twisted()); }

void BingoGameWindow::mirrorOrientations() {
    for (int o = 0; o < kOrientationCount; ++o) orientationGrids_[o].showColours(editor_.orientations()[o]);
}
