// The poll cycle and auto mode: read the chat text, find the host, take the
// new calls and check the card, once by hand or on every timer tick.

#include "session/BingoSession.h"

#include "chat/CallParser.h"
#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "chat/HostFinder.h"
#include "games/BingoGameEditor.h"
#include "platform/EventPump.h"
#include "wincheck/LineOverlays.h"

bool BingoSession::previewShowing() const { return bingoEditor_->previewShowing(); }

// Asks for the chat text and lets the window work until it has arrived.
// Only one command waits at a time: a second poll inside a waiting one would
// share the tokenizer's remainder, so callers skip when a wait is running.
// False when the program shut down during the wait.
bool BingoSession::fetchAndWait() {
    chat_->ClearTranscript();
    chat_->FetchAllText();
    waiting_ = true;
    while (chat_->Transcript().isEmpty() && !shutDown_) pump_.processEvents();
    waiting_ = false;
    return !shutDown_;
}

void BingoSession::findHostInTranscript() {
    const QString text = chat_->Transcript();  // FindHost refreshes the shared one
    QString host = state_.values().host;
    FindHost(text, *chat_, tokens_, pools_.pool(0), host, digests_);
    SetHostText(host);
}

void BingoSession::parseCallsInTranscript() {
    const QString text = chat_->Transcript();
    ParseCalls(text, *chat_, tokens_, card_, *registry_,
               [this] { overlays_->RefreshOverlays(card_); }, digests_);
}

void BingoSession::PollCycle() {
    // A tick during a wait or during a twisted game's preview is skipped.
    if (waiting_ || previewShowing() || shutDown_) return;
    if (!fetchAndWait()) return;
    findHostInTranscript();
    parseCallsInTranscript();
    CheckCard();
}

Notice BingoSession::GetNumbers() {
    if (state_.values().host.isEmpty()) return Notice::PleaseGetHost;
    if (waiting_ || shutDown_) return Notice::None;
    if (!fetchAndWait()) return Notice::None;
    findHostInTranscript();
    parseCallsInTranscript();
    state_.update([](MainWindowValues& v) { v.newCardEnabled = false; });
    CheckCard();
    return Notice::None;
}

void BingoSession::GetHost() {
    if (waiting_ || shutDown_) return;
    if (!fetchAndWait()) return;
    findHostInTranscript();
}

Notice BingoSession::AutoButton() {
    state_.update([](MainWindowValues& v) { v.newCardEnabled = false; });
    if (state_.values().host.isEmpty()) return Notice::PleaseGetHost;
    // The button follows its own caption: what the player sees is what flips.
    const bool autoOn = state_.values().autoButtonCaption == QLatin1String("Auto On");
    state_.update([&](MainWindowValues& v) {
        v.autoMenuChecked = !autoOn;
        v.autoButtonCaption = autoOn ? QStringLiteral("Auto Off") : QStringLiteral("Auto On");
        v.bingoSelectorEnabled = autoOn;
        v.jackPotSelectorEnabled = autoOn;
        v.clearCardEnabled = autoOn;
        v.getNumbersEnabled = autoOn;
    });
    setTimer(!autoOn);
    return Notice::None;
}

void BingoSession::AutoMenu() {
    const bool checked = state_.values().autoMenuChecked;
    state_.update([&](MainWindowValues& v) {
        v.autoMenuChecked = !checked;
        v.autoButtonCaption = checked ? QStringLiteral("Auto Off") : QStringLiteral("Auto On");
    });
    setTimer(!checked);
}
