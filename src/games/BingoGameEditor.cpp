/*
 * Keeps the Bingo editor's pattern, twisted flag and orientation grids in step, and writes the
 * Bingo store. Each button first calls ensureCreated(), which loads the records and basis_ on
 * first use. Add and Change build a record from the current grids, announce the name, clear the
 * editor and save the whole list together with the basis read at load. The private setters emit
 * their signal only when the value really changes.
 */
#include "games/BingoGameEditor.h"

#include "games/BuiltInGames.h"
#include "games/GameStore.h"
#include "games/GamesInPlay.h"
#include "games/PatternGrids.h"
#include <QCoreApplication>

namespace {

QString windowTitle() { return QStringLiteral("Bingo Game"); }

// The grids of a window never created; resetKindState returns them to this state.
OrientationGrids neverPaintedGrids() {
    OrientationGrids grids;
    grids.fill(FilledGrid(colours::SystemWindowBackground));
    return grids;
}

}  // namespace

BingoGameEditor::BingoGameEditor(const QString& folder, QObject* parent)
    : GameEditorBase(folder, parent), orientations_(neverPaintedGrids()) {}

// The early return skips a needless recompute when the flag is unchanged.
void BingoGameEditor::setTwisted(bool twisted) {
    if (twisted_ == twisted) return;
    setTwistedFlag(twisted);
    // Recomputed from the current pattern with the new flag.
    setOrientations(ComputeOrientations(pattern(), twisted_));
}

EditorOutcome BingoGameEditor::addGame() {
    ensureCreated();
    if (name().isEmpty()) {
        return {EditorOutcome::Result::NameMissing, QCoreApplication::translate("GameEditor", "Name of Game"),
                QCoreApplication::translate("GameEditor", "Please put the name to add BingoGame!")};
    }
    // Refuses a name with a line break or with characters outside Windows-1252 before the list
    // changes, so nothing is appended.
    if (auto refusal = nameRefusal()) return *refusal;
    records_.append(recordFromEditor());
    emit nameAppended(name());
    // Runs after the record is built and the name is emitted, because it empties the name and
    // grids that recordFromEditor reads.
    clearGame();
    return save();
}

EditorOutcome BingoGameEditor::changeGame() {
    ensureCreated();
    // Judged by the selector's text rather than by the position, so a built-in name typed into the
    // selector also blocks the change.
    if (IsBuiltInGameName(selectorText())) return {EditorOutcome::Result::Ignored, {}, {}};
    const std::optional<int> position = chosenPosition();
    // With no choice, or a position past the records, there is nothing to replace.
    if (!position || !hasRecord(*position)) return {EditorOutcome::Result::Ignored, {}, {}};
    if (auto refusal = nameRefusal()) return *refusal;
    records_[*position] = recordFromEditor();
    emit nameReplaced(*position, name());
    clearGame();
    return save();
}

void BingoGameEditor::clearGame() {
    ensureCreated();
    setName(QString());
    clearGrids();
    setTwisted(false);
}

EditorOutcome BingoGameEditor::ok() {
    ensureCreated();
    return save();
}

// The editor ends as if cleared and then filled from the record.
void BingoGameEditor::showGame(int position) {
    ensureCreated();
    if (!hasRecord(position)) return;
    const BingoGameRecord record = records_[position];
    setName(record.name);
    setPattern(record.pattern);
    // Uses setTwistedFlag and not setTwisted, because the public setter would replace the stored
    // orientations with ones recomputed from the pattern.
    setTwistedFlag(record.twisted);
    setOrientations(OrientationsOf(record));
}

void BingoGameEditor::loadRecords() {
    BingoStoreContent content = ReadBingoStore(folder());
    records_ = std::move(content.records);
    basis_ = std::move(content.basis);
}

void BingoGameEditor::resetKindState() {
    records_.clear();
    basis_ = {};
    setTwistedFlag(false);
    setOrientations(neverPaintedGrids());
}

BingoGameRecord BingoGameEditor::recordFromEditor() const {
    // Indices 1 to 3 are orientations 2 to 4. Index 0, the pattern itself, and the later indices
    // are not stored.
    return {pattern(), orientations_[1], orientations_[2], orientations_[3], twisted_, name()};
}

void BingoGameEditor::clearGrids() {
    setPattern(ClearedGrid());
    setOrientations(ComputeOrientations(pattern(), false));
}

void BingoGameEditor::setTwistedFlag(bool twisted) {
    if (twisted_ == twisted) return;
    twisted_ = twisted;
    emit twistedChanged(twisted_);
}

void BingoGameEditor::setOrientations(const OrientationGrids& grids) {
    if (orientations_ == grids) return;
    orientations_ = grids;
    emit orientationsChanged();
}

// basis_ carries the kept records and any load problem, and either can refuse the write.
EditorOutcome BingoGameEditor::save() { return saveOutcome(windowTitle(), SaveBingoStore(folder(), records_, basis_)); }
