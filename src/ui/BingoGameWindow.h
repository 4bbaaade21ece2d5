#pragma once
// The "Bingo Game" window: draws, names and stores Bingo patterns, with the
// "Twisted" option and the eight orientation grids. Mirrors a BingoGameEditor
// and forwards the player's input to it. Created once, then only hidden.

#include "ui/EditorWindowBase.h"
#include "ui/PatternGrid.h"

#include <vector>

class BingoGameEditor;
class QCheckBox;
class QGridLayout;
class QVBoxLayout;

class BingoGameWindow : public EditorWindowBase {
    Q_OBJECT
public:
    BingoGameWindow(BingoGameEditor& editor, QWidget* mainWindow);

    void refreshFromModel() override;

private:
    QVBoxLayout* addButtons();
    QCheckBox* addTwistedBox();
    void addOrientationFrames(QGridLayout* layout, int row);
    void mirrorTwisted();
    void mirrorOrientations();

    BingoGameEditor& editor_;
    QCheckBox* twistedBox_ = nullptr;
    std::vector<PatternGrid> orientationGrids_;  // Label4..Label11, orientations 1..8
};
