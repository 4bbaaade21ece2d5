/*
 * Tests the JackPot game editor window as the player uses it, on a store seeded with two patterns
 * in a temporary folder. Each test works the window through the shared editor fixture: clicking
 * cells and buttons, answering any message box, typing a name and choosing from the selector. It
 * then checks the selector's items, the shown grid and the store as read back from disk. The
 * window hides the main window while open and brings it back on OK or the close box, which drops
 * an added game not yet saved.
 */
#include "Arrangement.h"
#include "EditorWindowFixture.h"
#include "games/GameStore.h"
#include "games/GridPictures.h"
#include "games/JackPotGameEditor.h"
#include "games/PatternGrids.h"
#include "support/TempFolder.h"
#include "ui/CellLabel.h"
#include "ui/JackPotGameWindow.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

using uitest::Above;
using uitest::LeftOf;
using uitest::VisibleCaption;

const Grid<Colour> kFrame = Picture({"#####", "#...#", "#.#.#", "#...#", "#####"});
// Each '#' is a red cell, indexed row × 5 + column: the cross is cells 2, 7, 10 to 14, 17 and 22,
// which is the set the change test expects minus the cell 0 it adds.
const Grid<Colour> kCross = Picture({"..#..", "..#..", "#####", "..#..", "..#.."});

// The store's order is the selector's order, so position 1 in choose() is "Cross".
const QList<JackPotGameRecord> kStore = {{"Frame", kFrame}, {"Cross", kCross}};

class JackPotWindow : public uitest::EditorWindowFixture {
protected:
    const QWidget& editorWindow() const override { return window; }

    // As from the main window's menu: the editor opens, the main window hides.
    void SetUp() override {
        // The store is saved before open() so the window lists both games when it loads.
        ASSERT_TRUE(SaveJackPotStore(folder.path(), kStore).ok);
        window.open();
        // The main window is hidden here so the tests can see the editor show it again on OK or
        // close.
        mainWindow.hide();
    }

    Grid<Colour> shownPattern() const { return shownGrid(QStringLiteral("Label1")); }

    QList<JackPotGameRecord> onDisk() const { return LoadJackPotStore(folder.path()); }

    TempFolder folder;
    // Members are built in declaration order: the folder exists before the editor takes its path,
    // and the editor and main window exist before the window that uses them.
    JackPotGameEditor editor{folder.path()};
    QWidget mainWindow;
    JackPotGameWindow window{editor, &mainWindow};
};

TEST_F(JackPotWindow, HasEveryControlWithItsCaption) {
    EXPECT_EQ(window.objectName(), "JackPotGame");
    EXPECT_EQ(window.windowTitle(), "JackPot Game");
    const QList<std::pair<QString, QString>> captions = {
        {"Label3", "JackPot Game:"}, {"Label2", "Name:"},          {"Frame1", "Bingo Game"},
        {"Command1", "Add Game"},    {"Command4", "Change Game"},  {"Command3", "Clear Game"},
        {"Command2", "Ok"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(VisibleCaption(control(name)), caption) << name.toStdString();
    EXPECT_EQ(control("Text1")->accessibleName(), "Name:");
    EXPECT_EQ(control("Combo1")->accessibleName(), "JackPot Game:");
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "<Select One>");
    EXPECT_EQ(selectorItems(), QStringList({"Frame", "Cross"}));
    // The selector on top; the pattern with the buttons, then the name, right of it.
    const std::pair<const char*, const char*> leftOf[] = {
        {"Label3", "Combo1"}, {"Frame1", "Command1"}, {"Frame1", "Text1"}, {"Label1(19)", "Label1(24)"}};
    const std::pair<const char*, const char*> above[] = {
        {"Combo1", "Frame1"},   {"Command1", "Command4"}, {"Command4", "Command3"},
        {"Command3", "Command2"}, {"Command2", "Label2"}, {"Label2", "Text1"}};
    for (const auto& [a, b] : leftOf) EXPECT_TRUE(LeftOf(control(a), control(b))) << a << " left of " << b;
    for (const auto& [a, b] : above) EXPECT_TRUE(Above(control(a), control(b))) << a << " above " << b;
}

TEST_F(JackPotWindow, AddGameWithoutANameShowsTheMessageAndAddsNothing) {
    // With an empty name, Add Game shows this message and leaves the list and the record count at
    // two.
    EXPECT_EQ(clickShowingMessage("Command1"), "Quorvane|Please put the name to add JackpotGame!");
    EXPECT_EQ(selectorItems(), QStringList({"Frame", "Cross"}));
    EXPECT_EQ(editor.recordCount(), 2);
}

TEST_F(JackPotWindow, AddGameListsTheGameAndOkWritesItAndBringsBackTheMainWindow) {
    // The backup file's bytes before the add; comparing them after Add shows that adding alone
    // writes nothing there.
    const QByteArray before = folder.readBytes("JackPotCrd.bak");
    // Cell 0 is clicked; the saved pattern is expected to hold cell 0 and the centre cell, the
    // centre without a click.
    click("Label1(0)");
    typeName("Corner");

    EXPECT_EQ(clickShowingMessage("Command1"), "");
    EXPECT_EQ(selectorItems(), QStringList({"Frame", "Cross", "Corner"}));
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "Corner");
    // After Add the grid is cleared but the typed name stays in the box.
    EXPECT_EQ(shownPattern(), ClearedGrid());
    EXPECT_EQ(folder.readBytes("JackPotCrd.bak"), before);

    click("Command2");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(mainWindow.isVisible());
    ASSERT_EQ(onDisk().size(), 3);
    EXPECT_EQ(onDisk()[2].name, "Corner");
    EXPECT_EQ(RedCells(onDisk()[2].pattern), (std::set<CellIndex>{0, kCentreCell}));
}

TEST_F(JackPotWindow, ChoosingThenChangingReplacesTheGameInPlace) {
    choose(1);
    EXPECT_EQ(shownPattern(), kCross);
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "Cross");
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "Cross");

    click("Label1(0)");
    typeName("Cross and corner");
    EXPECT_EQ(clickShowingMessage("Command4"), "");
    EXPECT_EQ(selectorItems(), QStringList({"Frame", "Cross and corner"}));
    ASSERT_EQ(onDisk().size(), 2);
    // Frame is untouched and Cross is replaced at the same index, already on disk without pressing
    // OK.
    EXPECT_EQ(onDisk()[0], kStore[0]);
    EXPECT_EQ(onDisk()[1].name, "Cross and corner");
    EXPECT_EQ(RedCells(onDisk()[1].pattern), (std::set<CellIndex>{0, 2, 7, 10, 11, 12, 13, 14, 17, 22}));
    // Unlike Add, Change also empties the name box.
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "");
    EXPECT_EQ(shownPattern(), ClearedGrid());
}

TEST_F(JackPotWindow, TheCloseBoxDiscardsUnsavedGamesAndBringsBackTheMainWindow) {
    typeName("Unsaved");
    click("Command1");
    window.close();  // the close box
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(mainWindow.isVisible());
    // After close the editor reports nothing created, and reopening shows only the two stored
    // games.
    EXPECT_FALSE(editor.created());

    window.open();
    EXPECT_EQ(selectorItems(), QStringList({"Frame", "Cross"}));
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "");
    // On reopening the grid is all white, not the ClearedGrid() shown after an add.
    EXPECT_EQ(shownPattern(), FilledGrid(colours::White));
}

}  // namespace
