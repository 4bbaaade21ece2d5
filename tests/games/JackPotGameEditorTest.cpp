/*
 * Drives JackPotGameEditor against a store in a temporary folder to pin down when it writes.
 * Adding only appends to the in-memory records and emits nameAppended; changing a chosen game and
 * Ok write the whole list, while clearing writes nothing. The fixture saves one record, "1 Line",
 * before each test, and onDisk reloads the file so expectations compare the editor with what was
 * written. Changing needs an earlier chooseItem, and discard followed by ensureCreated brings the
 * records back to the saved ones.
 */
#include "GridPictures.h"
#include "games/GameStore.h"
#include "games/JackPotGameEditor.h"
#include "games/PatternGrids.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

const Grid<Colour> kCorners = Picture({"#...#", ".....", "..#..", ".....", "#...#"});

class JackPotEditor : public ::testing::Test {
protected:
    // The editor is already constructed when this runs, yet every test expects it to list this
    // record.
    void SetUp() override { ASSERT_TRUE(SaveJackPotStore(folder.path(), {{"1 Line", kCorners}}).ok); }

    QList<JackPotGameRecord> onDisk() const { return LoadJackPotStore(folder.path()); }

    TempFolder folder;
    // Declared after folder, so the folder exists before the editor is built with its path.
    JackPotGameEditor editor{folder.path()};
};

TEST_F(JackPotEditor, AddWithoutANameAsksForOne) {
    const EditorOutcome outcome = editor.addGame();
    EXPECT_EQ(outcome.result, EditorOutcome::Result::NameMissing);
    // The message text and title are compared word for word.
    EXPECT_EQ(outcome.messageText, "Please put the name to add JackpotGame!");
    EXPECT_EQ(outcome.messageTitle, "Name of Game");
    EXPECT_EQ(editor.records().size(), 1);
}

TEST_F(JackPotEditor, AddKeepsTheNameClearsTheGridAndDoesNotSave) {
    editor.clickCell(0);
    editor.setName("Twice");
    QSignalSpy appended(&editor, &JackPotGameEditor::nameAppended);

    editor.addGame();
    editor.addGame();

    Grid<Colour> drawn = FilledGrid(colours::White);
    drawn[0] = drawn[kCentreCell] = colours::Red;
    // The first add stores the drawn grid; the second, made after the grid was cleared, stores
    // ClearedGrid under the same name, so duplicate names are accepted.
    EXPECT_EQ(editor.records().mid(1), QList<JackPotGameRecord>({{"Twice", drawn}, {"Twice", ClearedGrid()}}));
    EXPECT_EQ(appended.size(), 2);
    EXPECT_EQ(editor.name(), "Twice");
    EXPECT_EQ(editor.pattern(), ClearedGrid());
    // Adding never writes: the file still holds only the seeded record.
    EXPECT_EQ(onDisk().size(), 1);
}

TEST_F(JackPotEditor, ChangeHasNoProtectedNamesAndSavesEverything) {
    editor.setName("Added");  // drawn on a new window: all white, the centre too
    editor.addGame();
    // Choosing position 0 loads "1 Line" into the editor, which is what lets changeGame act.
    editor.chooseItem(0);
    ASSERT_EQ(editor.selectorText(), "1 Line");
    editor.setName("Corners");
    QSignalSpy replaced(&editor, &JackPotGameEditor::nameReplaced);

    EXPECT_EQ(editor.changeGame().result, EditorOutcome::Result::Done);

    // The change renames record 0 and keeps its chosen pattern, and the unsaved added game is
    // written along with it.
    EXPECT_EQ(onDisk(), QList<JackPotGameRecord>({{"Corners", kCorners}, {"Added", FilledGrid(colours::White)}}));
    ASSERT_EQ(replaced.size(), 1);
    // nameReplaced carries the changed position as its first argument.
    EXPECT_EQ(replaced[0][0].toInt(), 0);
    EXPECT_EQ(editor.name(), QString());
    EXPECT_EQ(editor.pattern(), ClearedGrid());
}

TEST_F(JackPotEditor, ChangeBeforeAnyGameWasChosenDoesNothing) {
    editor.setName("Corners");
    // With no chosen game the change is Ignored: nothing is written and the typed name stays.
    EXPECT_EQ(editor.changeGame().result, EditorOutcome::Result::Ignored);
    EXPECT_EQ(onDisk(), editor.records());
    EXPECT_EQ(editor.name(), "Corners");
}

TEST_F(JackPotEditor, ClearLeavesTheStore) {
    editor.chooseItem(0);
    const QList<JackPotGameRecord> before = onDisk();
    // Clearing resets the name and grid only.
    editor.clearGame();
    EXPECT_EQ(editor.name(), QString());
    EXPECT_EQ(editor.pattern(), ClearedGrid());
    EXPECT_EQ(onDisk(), before);
}

TEST_F(JackPotEditor, OkSavesAddedGames) {
    editor.setName("Added");
    editor.addGame();
    EXPECT_EQ(editor.ok().result, EditorOutcome::Result::Done);
    EXPECT_EQ(onDisk(), editor.records());
}

TEST_F(JackPotEditor, DiscardLosesGamesAddedSinceTheLastSave) {
    editor.setName("Unsaved");
    editor.addGame();
    editor.discard();
    // After discard, ensureCreated leaves only the one saved record.
    editor.ensureCreated();
    EXPECT_EQ(editor.records(), onDisk());
    EXPECT_EQ(editor.recordCount(), 1);
}

}  // namespace
