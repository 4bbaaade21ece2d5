// The player's commands on the card: a new card, clearing it, hand entry,
// clicks on cells, registration, and choosing the games to play.

#include "session/BingoSession.h"

#include "card/CardGenerator.h"
#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "games/BingoGameEditor.h"
#include "games/JackPotGameEditor.h"
#include "wincheck/LineOverlays.h"

void BingoSession::generateCard() {
    NewCard(card_, pools_, entryMenus_, random_);
    overlays_->RefreshOverlayCaptions(card_);
}

void BingoSession::NewCardClicked() {
    generateCard();
    writeRecoveryFiles();
}

void BingoSession::ClearCard() {
    state_.update([](MainWindowValues& v) {
        v.cardRegisteredVisible = false;
        v.newCardEnabled = true;
        v.bingoGameText = kSelectOne;
        v.jackPotGameText = kSelectOne;
    });
    bingoChosen_ = false;
    jackPotChosen_ = false;
    // A registered card cleared for the next game can be edited by hand again.
    entryMenus_.setAllEnabled(true);
    card_.ResetMarks();
    registry_->clear();
    overlays_->hideAll();
    writeRecoveryFiles();
}

void BingoSession::JackPotOff() {
    state_.update([](MainWindowValues& v) { v.jackPotGameText = kSelectOne; });
    jackPotChosen_ = false;
}

void BingoSession::OnCellClick(CellIndex cell) {
    // In auto mode the marks belong to the calls; a click only checks.
    if (!state_.values().autoMenuChecked) card_.ToggleMark(cell);
    CheckCard();
    overlays_->RefreshOverlays(card_);
}

int BingoSession::BeginEntry(CellIndex cell) {
    return entry_.rightButtonReleased(cell, state_.values().newCardEnabled).value_or(-1);
}

QList<int> BingoSession::OfferedEntries(int column) const { return entry_.offeredItems(column); }

void BingoSession::ChooseEntry(int item) {
    entry_.chosen(item);
    // The overlays carry the cell numbers; keep them in line with the card.
    overlays_->RefreshOverlayCaptions(card_);
}

void BingoSession::EndEntry() { entry_.popupClosed(); }

void BingoSession::RegisterCard() {
    if (state_.values().host.isEmpty()) {
        // No host yet: look for one instead; the player registers again.
        if (waiting_ || shutDown_ || !fetchAndWait()) return;
        findHostInTranscript();
        return;
    }
    QString message = QStringLiteral("B\u00A1ngo ");
    for (CellIndex i = 0; i < kCellCount; ++i)
        message += i == kCentreCell ? QStringLiteral("99") : card_.CellNumber(i);
    state_.update([&](MainWindowValues& v) {
        v.cardRegisteredVisible = true;
        v.registrationMessage = message;
    });
    chat_->SendToUser(state_.values().host, message);
    state_.update([](MainWindowValues& v) { v.newCardEnabled = false; });
    entryMenus_.setAllEnabled(false);
    writeRecoveryFiles();
}

// The selector lists the names by position; a name the editor no longer
// holds (added there, then discarded unsaved) selected nothing, so the flags
// it holds still belong to another game.
bool BingoSession::chosenGameArmed(const GameEditorBase& editor, int position) {
    return position < editor.recordCount() && editor.selectionArmed();
}

void BingoSession::ChooseBingoGame(int position) {
    const QStringList& names = state_.values().bingoGameNames;
    if (position < 0 || position >= names.size()) return;
    SetBingoGameText(names[position]);
    bingoEditor_->ensureCreated();
    bingoEditor_->SelectBingoGame(position);
    // The selection wiped the marks; overlays of lines complete before go too.
    overlays_->RefreshOverlays(card_);
    bingoChosen_ = chosenGameArmed(*bingoEditor_, position);
}

void BingoSession::ChooseJackPotGame(int position) {
    const QStringList& names = state_.values().jackPotGameNames;
    if (position < 0 || position >= names.size()) return;
    SetJackPotGameText(names[position]);
    jackPotEditor_->ensureCreated();
    jackPotEditor_->SelectJackPotGame(position);
    jackPotChosen_ = chosenGameArmed(*jackPotEditor_, position);
}

// Typing selects nothing: a changed text no longer names the chosen game.
void BingoSession::SetBingoGameText(const QString& text) {
    if (text != state_.values().bingoGameText) bingoChosen_ = false;
    state_.update([&](MainWindowValues& v) { v.bingoGameText = text; });
}

void BingoSession::SetJackPotGameText(const QString& text) {
    if (text != state_.values().jackPotGameText) jackPotChosen_ = false;
    state_.update([&](MainWindowValues& v) { v.jackPotGameText = text; });
}
