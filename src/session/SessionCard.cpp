// The player's commands on the card: a new card, clearing it, hand entry,
// clicks on cells and registration.

#include "session/BingoSession.h"

#include "card/CardGenerator.h"
#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "chat/TextRules.h"
#include "textio/Windows1252.h"
#include "wincheck/LineOverlays.h"

void BingoSession::generateCard() {
    NewCard(card_, pools_, entryMenus_, random_);
    overlays_->RefreshOverlayCaptions(card_);
}

void BingoSession::dealNewCard() {
    generateCard();
    writeRecoveryFiles();
}

void BingoSession::ClearCard() {
    state_.update([](MainWindowValues& v) {
        v.cardRegisteredVisible = false;
        v.newCardEnabled = true;
        v.bingoGameText = kSelectOne;
        v.jackPotGameText = kSelectOne;
        v.lastCall = 0;
    });
    bingoGame_.reset();
    jackPotGame_.reset();
    // A registered card cleared for the next game can be edited by hand again.
    entryMenus_.setAllEnabled(true);
    card_.ResetMarks();
    registry_->clear();
    overlays_->hideAll();
    writeRecoveryFiles();
}

void BingoSession::OnCellClick(CellIndex cell) {
    // In auto mode the marks belong to the calls; a click only checks.
    if (state_.values().autoMode == AutoMode::Off) card_.ToggleMark(cell);
    CheckCard();
    overlays_->RefreshOverlays(card_);
}

int BingoSession::beginEntry(CellIndex cell) {
    return entry_.rightButtonReleased(cell, state_.values().newCardEnabled).value_or(-1);
}

QList<int> BingoSession::offeredEntries(int column) const { return entry_.offeredItems(column); }

void BingoSession::chooseEntry(int item) {
    entry_.chosen(item);
    // The overlays carry the cell numbers; keep them in line with the card.
    overlays_->RefreshOverlayCaptions(card_);
}

void BingoSession::endEntry() { entry_.popupClosed(); }

void BingoSession::RegisterCard() {
    if (state_.values().host.isEmpty()) {
        // No host yet: look for one instead; the player registers again.
        lookForHost();
        return;
    }
    QString message = windows1252::decode(WireBytes(wire::kRegistrationPrefix));
    for (CellIndex i = 0; i < kCellCount; ++i)
        message += i == kCentreCell ? windows1252::decode(WireBytes(wire::kFreeCentreText)) : card_.CellNumber(i);
    state_.update([&](MainWindowValues& v) { v.registrationMessage = message; });
    // The card is locked once the library has the message, so what the host
    // gets is the card on screen even while the message waits; "Card
    // Registered" shows once it has left. A registration that did not go out
    // leaves the card as free as it was.
    if (sendToHost(SentText::Registration, message, false)) {
        state_.update([](MainWindowValues& v) { v.newCardEnabled = false; });
        entryMenus_.setAllEnabled(false);
    }
    writeRecoveryFiles();
}
