/*
 * Tests BingoGameEditor against a store that SetUp saves into a temporary folder, holding
 * "Corners" and then kStamp under the built-in name "1 Line". The editor loads that store when it
 * is first created, either by ensureCreated or by the first operation that needs it, and discard
 * drops everything so the next use reads the file again. Clicks swap white and red and always
 * leave the centre red. Add, Change, Clear and Ok each return an EditorOutcome, and Add and Change
 * save the whole store and emit a signal. Change is refused silently when the selector text is a
 * built-in name.
 */
#include "GridPictures.h"
#include "games/BingoGameEditor.h"
#include "games/GameStore.h"
#include "games/Orientations.h"
#include "games/PatternGrids.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

namespace {

// kStamp is stored under "1 Line", a built-in name, so choosing it exercises the protection
// against Change.
const Grid<Colour> kCorners = Picture({"#...#", ".....", "..#..", ".....", "#...#"});
const Grid<Colour> kStamp = Picture({"##...", "##...", "..#..", ".....", "....."});

class BingoEditor : public ::testing::Test {
protected:
    // The store exists before the editor is first used, so creation loads these two records.
    void SetUp() override {
        ASSERT_TRUE(SaveBingoStore(folder.path(), {{kCorners, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "Corners"},
                                                   {kStamp, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "1 Line"}})
                        .ok);
    }

    // Draws the pattern from a cleared grid. The centre is skipped because every click leaves it
    // red anyway.
    void draw(const Grid<Colour>& pattern) {
        editor.clearGame();
        for (CellIndex k : RedCells(pattern))
            if (k != kCentreCell) editor.clickCell(k);
    }

    QList<BingoGameRecord> onDisk() const { return LoadBingoStore(folder.path()); }

    // The state that clearGame and a successful Add or Change leave: no name, a cleared pattern,
    // untwisted, every orientation grid cleared.
    void expectCleared() const {
        EXPECT_EQ(editor.name(), QString());
        EXPECT_EQ(editor.pattern(), ClearedGrid());
        EXPECT_FALSE(editor.twisted());
        for (const Grid<Colour>& grid : editor.orientations()) EXPECT_EQ(grid, ClearedGrid());
    }

    TempFolder folder;
    // Declared after folder, so the folder exists when the editor is built with its path.
    BingoGameEditor editor{folder.path()};
};

// Until first use nothing is built. ensureCreated paints the pattern white and the orientation
// grids in the window background colour, loads exactly what is on disk, and chooses nothing.
TEST_F(BingoEditor, CreatedOnFirstUseWithAWhitePatternAndTheStoreLoaded) {
    EXPECT_FALSE(editor.created());
    editor.ensureCreated();
    EXPECT_TRUE(editor.created());
    EXPECT_EQ(editor.pattern(), FilledGrid(colours::White));
    for (const Grid<Colour>& grid : editor.orientations()) EXPECT_EQ(grid, FilledGrid(colours::SystemWindowBackground));
    EXPECT_EQ(editor.records(), onDisk());
    EXPECT_EQ(editor.selectorText(), "<Select One>");
    EXPECT_FALSE(editor.chosenPosition().has_value());
}

struct CellClick {
    Colour before;
    CellIndex cell;
    Colour after;
};

class BingoEditorClick : public BingoEditor, public ::testing::WithParamInterface<CellClick> {};

// The starting colour can only reach the editor through a stored record. So the test saves one,
// discards the editor so it rereads the file, and shows record 0.
TEST_P(BingoEditorClick, SwapsWhiteAndRedAndKeepsTheCentreRed) {
    editor.ensureCreated();
    editor.clearGame();
    // Paint the cell's starting colour through a selection of a stored grid.
    Grid<Colour> start = ClearedGrid();
    start[GetParam().cell] = GetParam().before;
    // For a cell other than the centre, the centre starts white, so a red centre afterwards proves
    // the click forced it red.
    start[kCentreCell] = GetParam().cell == kCentreCell ? GetParam().before : colours::White;
    ASSERT_TRUE(SaveBingoStore(folder.path(), {{start, start, start, start, false, "start"}}).ok);
    editor.discard();
    editor.showGame(0);

    editor.clickCell(GetParam().cell);

    Grid<Colour> expected = start;
    expected[GetParam().cell] = GetParam().after;
    expected[kCentreCell] = colours::Red;
    EXPECT_EQ(editor.pattern(), expected);
}

// Only white and red swap. Background and green cells ignore the click, and the centre ends red
// whether it started red or white.
INSTANTIATE_TEST_SUITE_P(Clicks, BingoEditorClick,
                         ::testing::Values(CellClick{colours::White, 3, colours::Red},
                                           CellClick{colours::Red, 3, colours::White},
                                           CellClick{colours::SystemWindowBackground, 3, colours::SystemWindowBackground},
                                           CellClick{colours::Green, 3, colours::Green},
                                           CellClick{colours::Red, kCentreCell, colours::Red},
                                           CellClick{colours::White, kCentreCell, colours::Red}));

// Ticking fills all orientations from ComputeOrientations of the current pattern; unticking clears
// them but keeps the pattern.
TEST_F(BingoEditor, TickingTwistedComputesTheOrientationsAndUntickingClearsThem) {
    draw(kStamp);
    editor.setTwisted(true);
    EXPECT_EQ(editor.orientations(), ComputeOrientations(kStamp, true));
    editor.setTwisted(false);
    for (const Grid<Colour>& grid : editor.orientations()) EXPECT_EQ(grid, ClearedGrid());
    EXPECT_EQ(editor.pattern(), kStamp);
}

// A missing name yields NameMissing with this title and text, and both the records and the drawing
// stay as they were.
TEST_F(BingoEditor, AddWithoutANameAsksForOneAndAddsNothing) {
    draw(kStamp);
    const EditorOutcome outcome = editor.addGame();
    EXPECT_EQ(outcome.result, EditorOutcome::Result::NameMissing);
    EXPECT_EQ(outcome.messageText, "Please put the name to add BingoGame!");
    EXPECT_EQ(outcome.messageTitle, "Name of Game");
    EXPECT_EQ(editor.records().size(), 2);
    EXPECT_EQ(editor.pattern(), kStamp);
}

// The record stores orientations 1 to 3 of ComputeOrientations. The position chosen before the Add
// is still chosen after the editor clears.
TEST_F(BingoEditor, AddAppendsTheGameSavesItAndClearsTheEditor) {
    editor.chooseItem(0);
    draw(kStamp);
    editor.setName("Stamp");
    editor.setTwisted(true);
    QSignalSpy appended(&editor, &BingoGameEditor::nameAppended);

    const EditorOutcome outcome = editor.addGame();

    EXPECT_EQ(outcome.result, EditorOutcome::Result::Done);
    EXPECT_FALSE(outcome.hasMessage());
    const OrientationGrids turned = ComputeOrientations(kStamp, true);
    const BingoGameRecord added{kStamp, turned[1], turned[2], turned[3], true, "Stamp"};
    ASSERT_EQ(editor.records().size(), 3);
    EXPECT_EQ(editor.records().last(), added);
    EXPECT_EQ(onDisk(), editor.records());
    ASSERT_EQ(appended.size(), 1);
    EXPECT_EQ(appended[0][0].toString(), "Stamp");
    expectCleared();
    EXPECT_EQ(editor.chosenPosition(), 0);
}

// addGame creates the editor first, so the untouched white pattern and background-coloured grids
// are what gets stored.
TEST_F(BingoEditor, AddRightAfterCreationStoresTheWhiteCentreAndUnpaintedGrids) {
    editor.setName("Untouched");
    editor.addGame();
    const BingoGameRecord stored = onDisk().last();
    EXPECT_EQ(stored.pattern, FilledGrid(colours::White));
    EXPECT_EQ(stored.orientation2, FilledGrid(colours::SystemWindowBackground));
}

// Change overwrites the chosen record 0. Twisted is off, so its orientation grids are stored
// cleared. nameReplaced carries the position and the new name.
TEST_F(BingoEditor, ChangeReplacesTheChosenGameAndSavesIt) {
    editor.chooseItem(0);
    draw(kStamp);
    editor.setName("Stamp");
    QSignalSpy replaced(&editor, &BingoGameEditor::nameReplaced);

    EXPECT_EQ(editor.changeGame().result, EditorOutcome::Result::Done);

    EXPECT_EQ(editor.records()[0], (BingoGameRecord{kStamp, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "Stamp"}));
    EXPECT_EQ(onDisk(), editor.records());
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_EQ(replaced[0][0].toInt(), 0);
    EXPECT_EQ(replaced[0][1].toString(), "Stamp");
    expectCleared();
}

// Unlike Add, Change does not require a name: the empty name is saved.
TEST_F(BingoEditor, ChangeWithAnEmptyNameStoresAnEmptyName) {
    editor.chooseItem(0);
    editor.setName(QString());
    editor.changeGame();
    EXPECT_EQ(onDisk()[0].name, QString());
}

// Add does not move the chosen position, so the later Change renames record 0 and not the appended
// record 2.
TEST_F(BingoEditor, ChangeAfterAddChangesTheGameChosenBefore) {
    editor.chooseItem(0);
    editor.setName("New");
    editor.addGame();
    editor.setName("Renamed");
    editor.changeGame();
    EXPECT_EQ(editor.records()[0].name, "Renamed");
    EXPECT_EQ(editor.records()[2].name, "New");
}

// With nothing chosen, Change is Ignored: the file bytes stay the same and the typed name stays in
// the editor.
TEST_F(BingoEditor, ChangeBeforeAnyGameWasChosenDoesNothing) {
    editor.setName("Stamp");
    const QByteArray before = folder.readBytes("Quorvane.bak");
    EXPECT_EQ(editor.changeGame().result, EditorOutcome::Result::Ignored);
    EXPECT_EQ(editor.records(), onDisk());
    EXPECT_EQ(folder.readBytes("Quorvane.bak"), before);
    EXPECT_EQ(editor.name(), "Stamp");
}

// The selector's text decides, not the chosen record: a built-in name typed
// there protects even a game of the player's own.
struct ProtectedCase {
    QString selectorText;
    bool refused;
};

class BingoEditorChangeProtection : public BingoEditor, public ::testing::WithParamInterface<ProtectedCase> {};

// chooseItem(0) picks "Corners", and the typed selector text then overrides what the check sees.
TEST_P(BingoEditorChangeProtection, RefusesBuiltInNamesSilently) {
    editor.chooseItem(0);
    editor.setSelectorText(GetParam().selectorText);
    editor.setName("Changed");

    const EditorOutcome outcome = editor.changeGame();

    EXPECT_FALSE(outcome.hasMessage());
    EXPECT_EQ(outcome.result, GetParam().refused ? EditorOutcome::Result::Ignored : EditorOutcome::Result::Done);
    EXPECT_EQ(onDisk()[0].name, GetParam().refused ? QString("Corners") : QString("Changed"));
}

// The match is exact: a change of case or a trailing blank is not a built-in name, and "Corners"
// never was one.
INSTANTIATE_TEST_SUITE_P(SelectorTexts, BingoEditorChangeProtection,
                         ::testing::Values(ProtectedCase{"1 Line", true}, ProtectedCase{"Bakers Dozen", true},
                                           ProtectedCase{"1 Diagonal Line", true}, ProtectedCase{"4 Vertical Lines", true},
                                           ProtectedCase{"1 line", false}, ProtectedCase{"1 Line ", false},
                                           ProtectedCase{"Corners", false}));

// Choosing record 1 puts "1 Line" into the selector text, and that text is what protects the
// record.
TEST_F(BingoEditor, ChoosingABuiltInRecordProtectsIt) {
    editor.chooseItem(1);
    editor.setName("Mine now");
    EXPECT_EQ(editor.changeGame().result, EditorOutcome::Result::Ignored);
    EXPECT_EQ(onDisk()[1].name, "1 Line");
}

// Clearing touches only the editor: the record count and the file bytes stay as before.
TEST_F(BingoEditor, ClearEmptiesTheEditorButNotTheStore) {
    editor.chooseItem(0);
    editor.setTwisted(true);
    const QByteArray before = folder.readBytes("Quorvane.bak");

    editor.clearGame();

    expectCleared();
    EXPECT_EQ(editor.records().size(), 2);
    EXPECT_EQ(folder.readBytes("Quorvane.bak"), before);
}

// Ok writes the store even after the file is gone.
TEST_F(BingoEditor, OkSavesTheStore) {
    editor.ensureCreated();
    QFile::remove(BingoStorePath(folder.path()));
    EXPECT_EQ(editor.ok().result, EditorOutcome::Result::Done);
    EXPECT_EQ(onDisk(), editor.records());
}

// A directory where the store file should be makes the save fail. The message names that file, and
// the record count of 3 shows the game was still appended in memory.
TEST_F(BingoEditor, FailedSaveIsReportedAndTheGameStaysInTheEditor) {
    editor.ensureCreated();
    QFile::remove(BingoStorePath(folder.path()));
    ASSERT_TRUE(QDir(folder.path()).mkdir("Quorvane.bak"));
    editor.setName("Stamp");

    const EditorOutcome outcome = editor.addGame();

    EXPECT_EQ(outcome.result, EditorOutcome::Result::SaveFailed);
    EXPECT_EQ(outcome.messageTitle, "Bingo Game");
    EXPECT_TRUE(outcome.messageText.contains("Quorvane.bak")) << outcome.messageText.toStdString();
    EXPECT_EQ(editor.records().size(), 3);
}

// After discard the emptied file is read afresh, and the typed selector text, name and twisted
// flag are gone too.
TEST_F(BingoEditor, DiscardedEditorStartsAfreshFromTheFile) {
    editor.chooseItem(0);
    editor.setSelectorText("typed");
    editor.discard();
    EXPECT_FALSE(editor.created());
    ASSERT_TRUE(SaveBingoStore(folder.path(), {}).ok);

    editor.ensureCreated();

    EXPECT_TRUE(editor.records().isEmpty());
    EXPECT_FALSE(editor.chosenPosition().has_value());
    EXPECT_EQ(editor.selectorText(), "<Select One>");
    EXPECT_EQ(editor.name(), QString());
    EXPECT_FALSE(editor.twisted());
    EXPECT_EQ(editor.orientations()[0], FilledGrid(colours::SystemWindowBackground));
}

// Choosing shows the record's name and pattern in the editor, puts its name in the selector, and
// emits gameChosen once with the position.
TEST_F(BingoEditor, ChoosingInItsSelectorShowsTheGameAndAnnouncesTheChoice) {
    QSignalSpy chosen(&editor, &BingoGameEditor::gameChosen);

    editor.chooseItem(1);

    EXPECT_EQ(editor.chosenPosition(), 1);
    EXPECT_EQ(editor.selectorText(), "1 Line");
    EXPECT_EQ(editor.name(), "1 Line");
    EXPECT_EQ(editor.pattern(), kStamp);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 1);
}

// Position 3 is past the two records, so nothing is chosen, the selector text stays, and no signal
// is emitted.
TEST_F(BingoEditor, ChoosingAMissingItemInItsSelectorDoesNothing) {
    QSignalSpy chosen(&editor, &BingoGameEditor::gameChosen);

    editor.chooseItem(3);

    EXPECT_FALSE(editor.chosenPosition().has_value());
    EXPECT_EQ(editor.selectorText(), "<Select One>");
    EXPECT_EQ(chosen.size(), 0);
}

}  // namespace
