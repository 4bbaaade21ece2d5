/*
 * Lays out the JackPot editor window on a two-by-two grid, using the base class's helpers, which
 * also tie each control to the editor.
 */
#include "ui/JackPotGameWindow.h"

#include "games/JackPotGameEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The game selector on top; the pattern below it, with the buttons and then
// the name to its right.
JackPotGameWindow::JackPotGameWindow(JackPotGameEditor& editor, QWidget* mainWindow)
    : EditorWindowBase(editor, mainWindow, QStringLiteral("JackPotGame"), tr("JackPot Game")) {
    auto* layout = new QGridLayout(this);
    QLabel* gameLabel = addLabel(QStringLiteral("Label3"), tr("&JackPot Game:"));
    layout->addWidget(gameLabel, 0, 0);
    layout->addWidget(addSelector(gameLabel), 0, 1);

    QGroupBox* pattern = addFrame(QStringLiteral("Frame1"), tr("Bingo Game"));
    addPatternGrid(pattern);
    layout->addWidget(pattern, 1, 0);
    layout->addLayout(addButtons(), 1, 1);
    // Row 1 and column 0 take the spare space, so the pattern grows with the window while the
    // selector and buttons keep their size.
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
}

QVBoxLayout* JackPotGameWindow::addButtons() {
    QVBoxLayout* column = addCommandButtons();
    // The stretch pushes the name label and box to the bottom of the column.
    column->addStretch(1);
    QLabel* nameLabel = addLabel(QStringLiteral("Label2"), tr("&Name:"));
    column->addWidget(nameLabel);
    column->addWidget(addNameBox(nameLabel));
    return column;
}
