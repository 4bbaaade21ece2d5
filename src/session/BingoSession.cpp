#include "session/BingoSession.h"

#include "card/CardGenerator.h"
#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "games/BingoGameEditor.h"
#include "games/JackPotGameEditor.h"
#include "games/LoadGameNames.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/Timers.h"
#include "storage/CardFile.h"
#include "storage/RecoveryFiles.h"
#include "wincheck/LineOverlays.h"

namespace {

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

}  // namespace

BingoSession::BingoSession(std::unique_ptr<ChatLibrary> library, TimerSource& timers,
                           RandomSource& random, QString folder, QObject* parent)
    : QObject(parent),
      chat_(std::make_unique<ChatLink>(std::move(library))),
      random_(random),
      folder_(std::move(folder)),
      registry_(std::make_unique<CallRegistry>()),
      overlays_(std::make_unique<LineOverlays>()),
      bingoEditor_(std::make_unique<BingoGameEditor>(folder_)),
      jackPotEditor_(std::make_unique<JackPotGameEditor>(folder_)),
      entry_(card_, entryMenus_),
      pollTimer_(timers.createTimer()),
      previewTimer_(timers.createTimer()),
      claimWaitTimer_(timers.createTimer()),
      hostRetryTimer_(timers.createTimer()),
      sendWatchTimer_(timers.createTimer()),
      chatWatchTimer_(timers.createTimer()),
      clock_(&systemClock()) {
    pollTimer_->onTimeout = [this] { PollCycle(); };
    previewTimer_->onTimeout = [this] { showNextOrientation(); };
    claimWaitTimer_->onTimeout = [this] { claimWaitTimer_->stop(); };
    chatWatchTimer_->onTimeout = [this] { watchChat(); };
    hostRetryTimer_->onTimeout = [this] {
        hostRetryTimer_->stop();
        searchHost(true);
    };
    sendWatchTimer_->onTimeout = [this] { followWaitingMessages(); };
    followEditors();
    // Marks, selections and worn-down flags all change how far a game is
    // from being won; the value only publishes when it really changed.
    connect(&state_, &MainWindowState::changed, this, &BingoSession::refreshToGo);
    connect(&card_, &Card::markChanged, this, &BingoSession::refreshToGo);
}

BingoSession::~BingoSession() { shutDown(); }

// The main window's selectors list the stores' names by position; the
// editors append on Add and replace in place on Change, and the selectors
// follow at once. A game chosen in an editor's own selector is played as if
// chosen on the main window.
void BingoSession::followEditors() {
    followNames(*bingoEditor_, &MainWindowValues::bingoGameNames);
    followNames(*jackPotEditor_, &MainWindowValues::jackPotGameNames);
    connect(bingoEditor_.get(), &GameEditorBase::gameChosen, this, &BingoSession::SelectBingoGame);
    connect(jackPotEditor_.get(), &GameEditorBase::gameChosen, this, &BingoSession::SelectJackPotGame);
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

bool BingoSession::startUp() {
    if (!startCardAndChatLink()) return false;
    fillGameSelectors();
    return true;
}

bool BingoSession::startCardAndChatLink() {
    setAutoMode(AutoMode::Off);
    card_.ResetMarks();
    keepWindowOnTop(true);
    generateCard();
    return chat_->start();
}

void BingoSession::fillGameSelectors() {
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
}

void BingoSession::shutDown() {
    pollTimer_->stop();
    previewTimer_->stop();
    claimWaitTimer_->stop();
    hostRetryTimer_->stop();
    sendWatchTimer_->stop();
    chatWatchTimer_->stop();
    chat_->stop();
}

bool BingoSession::relink(const QString& serverPassword, const QString& accountPassword) {
    pollTimer_->stop();
    hostRetryTimer_->stop();
    chat_->stop();
    chat_->setPassword(ChatLink::PasswordKind::Server, serverPassword);
    chat_->setPassword(ChatLink::PasswordKind::Account, accountPassword);
    const bool started = chat_->start();
    // A poll of a link that is down only fails; the player turns auto mode
    // on again once the room is open.
    if (!started || state_.values().autoMode == AutoMode::Off)
        setAutoMode(AutoMode::Off);
    else
        pollTimer_->start(PollIntervalMs);
    return started;
}

void BingoSession::keepWindowOnTop(bool on) {
    state_.update([&](MainWindowValues& v) { v.stayOnTop = on; });
}

// The host the player names is the host: a Get Host still waiting for a
// busy chat library is not to replace it.
void BingoSession::setHostText(const QString& text) {
    hostRetryTimer_->stop();
    takeHost(text);
}

void BingoSession::setAutoMode(AutoMode mode) {
    state_.update([&](MainWindowValues& v) { v.autoMode = mode; });
    if (mode == AutoMode::Off) {
        pollTimer_->stop();
    } else if (!pollTimer_->isActive()) {
        pollTimer_->start(PollIntervalMs);
    }
}

void BingoSession::writeRecoveryFiles() {
    const textfile::WriteResult written =
        WriteRecoveryFiles(folder_, pools_.all(), registry_->CalledCount(), card_);
    // A folder that cannot be written is reported once, not at every write.
    if (!written.ok && !recoveryWriteFailed_)
        emit fileProblem(tr("The recovery files could not be written: %1").arg(written.error));
    recoveryWriteFailed_ = !written.ok;
}

FileOutcome BingoSession::saveCard(const QString& path) {
    const QString target = WithCardExtension(path);
    const textfile::WriteResult written = SaveCardFile(target, card_);
    if (written.ok) return {};
    return {false, written.error};  // it names the file already
}

FileOutcome BingoSession::loadCard(const QString& path) {
    const Loaded<Grid<QString>> loaded = LoadCardFile(path);
    if (!loaded.ok()) return {false, loaded.error};
    for (CellIndex i = 0; i < kCellCount; ++i) card_.SetCellNumber(i, (*loaded.value)[i]);
    overlays_->RefreshOverlayCaptions(card_);
    return {};
}

FileOutcome BingoSession::recover() {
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
