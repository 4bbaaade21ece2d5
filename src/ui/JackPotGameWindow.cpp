#include "ui/JackPotGameWindow.h"

#include "games/JackPotGameEditor.h"

#include <QGroupBox>
#include <QLabel>

JackPotGameWindow::JackPotGameWindow(JackPotGameEditor& editor, QWidget* mainWindow)
    : EditorWindowBase(editor, mainWindow, QStringLiteral("JackPotGame"), QStringLiteral("JackPot Game"),
                       QSize(3225, 2280)),
      editor_(editor) {
    QLabel* gameLabel =
        addLabel(this, QStringLiteral("Label3"), QStringLiteral("JackPot Game:"), {120, 120, 1335, 255});
    addSelector(gameLabel, {1320, 120, 1815, 315});
    addPatternGrid(addFrame(QStringLiteral("Frame1"), QStringLiteral("Bingo Game"), {120, 480, 1455, 1695}));
    addButtons();
    QLabel* nameLabel = addLabel(this, QStringLiteral("Label2"), QStringLiteral("Name:"), {1680, 1680, 855, 255});
    addNameBox(nameLabel, {1680, 1920, 1455, 285});
}

void JackPotGameWindow::addButtons() {
    addButton(QStringLiteral("Command1"), QStringLiteral("Add Game"), {1680, 480, 1455, 255},
              [this] { return editor_.addGame(); });
    addButton(QStringLiteral("Command4"), QStringLiteral("Change Game"), {1680, 780, 1455, 255},
              [this] { return editor_.changeGame(); });
    addButton(QStringLiteral("Command3"), QStringLiteral("Clear Game"), {1680, 1080, 1455, 255}, [this] {
        editor_.clearGame();
        return EditorOutcome{};
    });
    addButton(QStringLiteral("Command2"), QStringLiteral("Ok"), {1680, 1380, 1455, 255}, [this] {
        handBackToMainWindow();
        return editor_.ok();
    });
}
