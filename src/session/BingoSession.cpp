#include "session/BingoSession.h"

#include "card/CardGenerator.h"
#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "games/BingoGameEditor.h"
#include "games/JackPotGameEditor.h"
#include "games/LoadGameNames.h"
#include "platform/EventPump.h"
#include "platform/RandomSource.h"
#include "storage/CardFile.h"
#include "storage/RecoveryFiles.h"
#include "wincheck/LineOverlays.h"

BingoSession::BingoSession(std::unique_ptr<ChatLibrary> library, EventPump& pump,
                           RandomSource& random, QString folder, QObject* parent)
    : QObject(parent),
      chat_(std::make_unique<ChatLink>(std::move(library))),
      pump_(pump),
      random_(random),
      folder_(std::move(folder)),
      registry_(std::make_unique<CallRegistry>()),
      overlays_(std::make_unique<LineOverlays>()),
      bingoEditor_(std::make_unique<BingoGameEditor>(folder_, card_, pump_)),
      jackPotEditor_(std::make_unique<JackPotGameEditor>(folder_, card_)),
      entry_(card_, entryMenus_) {
    timer_.setInterval(PollIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &BingoSession::PollCycle);
    followEditorNames();
}

BingoSession::~BingoSession() { ShutDown(); }

// The main window's selectors list the stores' names by position; the
// editors append on Add and replace in place on Change, and the selectors
// follow at once.
void BingoSession::followEditorNames() {
    followNames(*bingoEditor_, &MainWindowValues::bingoGameNames);
    followNames(*jackPotEditor_, &MainWindowValues::jackPotGameNames);
}

void BingoSession::followNames(GameEditorBase& editor, QStringList MainWindowValues::*names) {
    connect(&editor, &GameEditorBase::nameAppended, this, [this, names](const QString& name) {
        state_.update([&](MainWindowValues& v) { (v.*names).append(name); });
    });
    connect(&editor, &GameEditorBase::nameReplaced, this,
            [this, names](int position, const QString& name) {
                state_.update([&](MainWindowValues& v) {
                    QStringList& list = v.*names;
                    if (position >= 0 && position < list.size()) list[position] = name;
                });
            });
}

bool BingoSession::StartUp() {
    state_.update([](MainWindowValues& v) { v.autoMenuChecked = false; });
    card_.ResetMarks();
    SetStayOnTop(true);
    generateCard();
    if (!chat_->start()) return false;
    setTimer(false);

    // Loading the game names also empties the pools and the called numbers,
    // so the pools stay empty until the player asks for a new card.
    pools_.clear();
    registry_->ClearCalledNumbers();
    const GameNames names = LoadGameNames(folder_);
    storeProblems_ = names.problems;
    state_.update([&](MainWindowValues& v) {
        v.bingoGameNames = names.bingo;
        v.jackPotGameNames = names.jackPot;
        v.bingoGameText = kSelectOne;
        v.jackPotGameText = kSelectOne;
    });
    return true;
}

void BingoSession::ShutDown() {
    shutDown_ = true;  // ends a wait for the chat text in progress
    setTimer(false);
    chat_->stop();
}

void BingoSession::SetStayOnTop(bool on) {
    state_.update([&](MainWindowValues& v) { v.stayOnTop = on; });
}

void BingoSession::SetHostText(const QString& text) {
    state_.update([&](MainWindowValues& v) { v.host = text; });
}

void BingoSession::setTimer(bool on) {
    state_.update([&](MainWindowValues& v) { v.timerEnabled = on; });
    if (on && !timer_.isActive()) timer_.start();
    if (!on) timer_.stop();
}

void BingoSession::writeRecoveryFiles() {
    const textfile::WriteResult written =
        WriteRecoveryFiles(folder_, pools_.all(), registry_->CalledCount(), card_);
    // A folder that cannot be written is reported once, not at every write.
    if (!written.ok && !recoveryWriteFailed_)
        emit fileProblem(tr("The recovery files could not be written: %1").arg(written.error));
    recoveryWriteFailed_ = !written.ok;
}

FileOutcome BingoSession::SaveCard(const QString& path) {
    const QString target = WithCardExtension(path);
    const textfile::WriteResult written = SaveCardFile(target, card_);
    if (written.ok) return {};
    return {false, tr("The card file \"%1\" could not be written: %2").arg(target, written.error)};
}

FileOutcome BingoSession::LoadCard(const QString& path) {
    const Loaded<Grid<QString>> loaded = LoadCardFile(path);
    if (!loaded.ok()) return {false, loaded.error};
    for (CellIndex i = 0; i < kCellCount; ++i) card_.SetCellNumber(i, (*loaded.value)[i]);
    overlays_->RefreshOverlayCaptions(card_);
    return {};
}

FileOutcome BingoSession::Recover() {
    const Loaded<RecoveryState> loaded = ReadRecoveryFiles(folder_);
    if (!loaded.ok()) return {false, loaded.error};
    pools_.setAll(loaded.value->pools);
    registry_->SetCalledCount(loaded.value->calledCount);
    RestoreCard(*loaded.value, card_);
    // The overlays follow the restored card at once; the win check waits for
    // the next poll or click, so a recovery never sends a claim by itself.
    overlays_->RefreshOverlayCaptions(card_);
    overlays_->RefreshOverlays(card_);
    return {};
}
