// Choosing the games to play: the selection arms the game being played from
// a store record and previews a Bingo pattern on the card; a twisted game
// flashes its eight orientations, one a second, on the preview timer.

#include "session/BingoSession.h"

#include "games/BingoGameEditor.h"
#include "games/BuiltInGames.h"
#include "games/CardPreview.h"
#include "games/JackPotGameEditor.h"
#include "platform/Timers.h"
#include "wincheck/LineOverlays.h"

void BingoSession::pickBingoSelectorItem(int position) {
    const QStringList& names = state_.values().bingoGameNames;
    if (position < 0 || position >= names.size()) return;
    setBingoGameText(names[position]);
    SelectBingoGame(position);
}

void BingoSession::pickJackPotSelectorItem(int position) {
    const QStringList& names = state_.values().jackPotGameNames;
    if (position < 0 || position >= names.size()) return;
    setJackPotGameText(names[position]);
    SelectJackPotGame(position);
}

// Typing selects nothing; the game being played is judged again once the
// text names it again.
void BingoSession::setBingoGameText(const QString& text) {
    state_.update([&](MainWindowValues& v) { v.bingoGameText = text; });
}

void BingoSession::setJackPotGameText(const QString& text) {
    state_.update([&](MainWindowValues& v) { v.jackPotGameText = text; });
}

void BingoSession::jackPotOff() {
    state_.update([](MainWindowValues& v) { v.jackPotGameText = kSelectOne; });
    jackPotGame_.reset();
}

// The selector lists the names by position; a position the editor no longer
// holds (a name added there, then discarded unsaved) selects nothing, and the
// game played before is no longer judged.
void BingoSession::SelectBingoGame(int position) {
    bingoEditor_->ensureCreated();
    if (position < 0 || position >= bingoEditor_->recordCount()) {
        bingoGame_.reset();
        return;
    }
    const BingoGameRecord record = bingoEditor_->records()[position];
    bingoEditor_->showGame(position);
    bingoGame_ = ArmBingoGame(record);

    previewTimer_->stop();
    previewShown_ = 0;
    UnmarkAll(card_);
    // Counted on the wiped card, before a preview paints orientations on it.
    refreshToGo();
    // A built-in game is won by any of its lines (or any cells, for the
    // dozens): a stored picture of one of them would say only that one wins,
    // and all of them would cover the card, so it shows none.
    if (IsBuiltInGameName(bingoGame_->name)) {
        card_.MarkCell(kCentreCell);
    } else if (bingoGame_->twisted) {
        previewGrids_ = bingoGame_->orientations;
        // Running before the first orientation is painted, so nothing takes
        // its red cells for marks.
        previewTimer_->start(PreviewStepMs);
        showNextOrientation();
    } else {
        ShowPatternPreview(card_, bingoGame_->orientations[0]);
        card_.MarkCell(kCentreCell);
    }
    // The selection wiped the marks; overlays of lines complete before go too.
    overlays_->RefreshOverlays(card_);
}

bool BingoSession::previewShowing() const { return previewTimer_->isActive(); }

// Each step shows the next orientation in red on a white card; after the
// last one's second the card is white with the centre red.
void BingoSession::showNextOrientation() {
    UnmarkAll(card_);
    if (previewShown_ < kOrientationCount) {
        ShowOrientation(card_, previewGrids_[previewShown_]);
        ++previewShown_;
        return;
    }
    previewTimer_->stop();
    previewShown_ = 0;
    card_.MarkCell(kCentreCell);
    overlays_->RefreshOverlays(card_);
    refreshToGo();
}

// Only the centre of the card changes (red).
void BingoSession::SelectJackPotGame(int position) {
    jackPotEditor_->ensureCreated();
    if (position < 0 || position >= jackPotEditor_->recordCount()) {
        jackPotGame_.reset();
        return;
    }
    jackPotGame_ = ArmJackPotGame(jackPotEditor_->records()[position]);
    jackPotEditor_->showGame(position);
    card_.MarkCell(kCentreCell);
    refreshToGo();
}
