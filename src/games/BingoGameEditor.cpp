#include "games/BingoGameEditor.h"

#include "card/Card.h"
#include "games/BuiltInGames.h"
#include "games/CardPreview.h"
#include "games/FlagArming.h"
#include "games/GameStore.h"
#include "games/PatternGrids.h"

namespace {

QString windowTitle() { return QStringLiteral("Bingo Game"); }

OrientationGrids neverPaintedGrids() {
    OrientationGrids grids;
    grids.fill(FilledGrid(colours::SystemWindowBackground));
    return grids;
}

// A game that is not twisted shows its stored grids for orientations 1 to 4
// and cleared grids for 5 to 8.
OrientationGrids storedGrids(const BingoGameRecord& record) {
    OrientationGrids grids;
    grids.fill(ClearedGrid());
    grids[0] = record.pattern;
    grids[1] = record.orientation2;
    grids[2] = record.orientation3;
    grids[3] = record.orientation4;
    return grids;
}

bool sameFlags(const OrientationFlags& a, const OrientationFlags& b) {
    for (int o = 0; o < kOrientationCount; ++o) {
        if (a[o].required != b[o].required) return false;
    }
    return true;
}

}  // namespace

BingoGameEditor::BingoGameEditor(const QString& folder, Card& card, EventPump& pump, QObject* parent)
    : GameEditorBase(folder, parent), card_(card), pump_(pump), orientations_(neverPaintedGrids()) {}

void BingoGameEditor::setTwisted(bool twisted) {
    if (twisted_ == twisted) return;
    setTwistedFlag(twisted);
    setOrientations(ComputeOrientations(pattern(), twisted_));
}

EditorOutcome BingoGameEditor::addGame() {
    ensureCreated();
    if (name().isEmpty()) {
        return {EditorOutcome::Result::NameMissing, QStringLiteral("Name of Game"),
                QStringLiteral("Please put the name to add BingoGame!")};
    }
    if (auto refusal = nameRefusal()) return *refusal;
    records_.append(recordFromEditor());
    emit nameAppended(name());
    clearGame();
    return save();
}

EditorOutcome BingoGameEditor::changeGame() {
    ensureCreated();
    if (IsBuiltInGameName(selectorText())) return {EditorOutcome::Result::Ignored, {}, {}};
    const std::optional<int> position = chosenPosition();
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

void BingoGameEditor::SelectBingoGame(int position) {
    ensureCreated();
    if (!hasRecord(position)) return;
    // A copy: the preview lets events run, and they may change the records.
    const BingoGameRecord record = records_[position];
    const unsigned selection = ++selectionCount_;
    for (CellIndex k = 0; k < kCellCount; ++k) card_.UnmarkCell(k);
    showRecord(record);
    armRequiredFlags();
    if (twisted_) {
        if (!showTwistedPreview(selection)) return;
    } else {
        ShowPatternPreview(card_, orientations_[0]);
    }
    card_.MarkCell(kCentreCell);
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
    setRequiredFlags(OrientationFlags{});
}

BingoGameRecord BingoGameEditor::recordFromEditor() const {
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

// The editor ends as if cleared and then filled from the record: a twisted
// game's orientations are computed afresh from its pattern, whatever grids
// were stored for it.
void BingoGameEditor::showRecord(const BingoGameRecord& record) {
    setName(record.name);
    setPattern(record.pattern);
    setTwistedFlag(record.twisted);
    setOrientations(record.twisted ? ComputeOrientations(record.pattern, true) : storedGrids(record));
}

void BingoGameEditor::armRequiredFlags() {
    OrientationFlags flags;
    for (int o = 0; o < kOrientationCount; ++o) flags[o] = ArmFlags(orientations_[o]);
    setRequiredFlags(flags);
    setSelectionArmed(true);
}

void BingoGameEditor::setRequiredFlags(const OrientationFlags& flags) {
    if (sameFlags(flags_, flags)) return;
    flags_ = flags;
    emit requiredFlagsChanged();
}

// Returns false when a newer selection took the card over during the preview;
// the card is then that selection's to show.
bool BingoGameEditor::showTwistedPreview(unsigned selection) {
    const OrientationGrids shown = orientations_;
    setPreviewDepth(previewDepth_ + 1);
    const bool finished =
        ShowTwistedPreview(card_, shown, pump_, [this, selection] { return selection != selectionCount_; });
    setPreviewDepth(previewDepth_ - 1);
    return finished;
}

void BingoGameEditor::setPreviewDepth(int depth) {
    const bool wasShowing = previewShowing();
    previewDepth_ = depth;
    if (previewShowing() != wasShowing) emit previewShowingChanged(previewShowing());
}

EditorOutcome BingoGameEditor::save() { return saveOutcome(windowTitle(), SaveBingoStore(folder(), records_, basis_)); }
