#pragma once
// The program's session: owns every model of the running program (card,
// pools, hand-entry menus, called numbers, overlays, main-window values, the
// two game editors, the games being played, the chat link) and carries out
// the player's commands and the poll cycle on them. It is the one place that
// sequences operations across folders: a poll is one fetch of the chat text,
// one scan of it (the host and the calls), applying what was found, and the
// win check. Nothing waits: an empty chat or a failed fetch ends a command
// with nothing found, and a twisted game's preview steps on a timer. Windows
// only mirror the models and forward input here.

#include "card/Card.h"
#include "card/EntryMenus.h"
#include "card/ManualEntry.h"
#include "card/NumberPools.h"
#include "chat/ChatLines.h"
#include "chat/HostGameStart.h"
#include "chat/HostReply.h"
#include "chat/LinkStatus.h"
#include "chat/TranscriptDigest.h"
#include "games/GamesInPlay.h"
#include "games/StoreProblem.h"
#include "session/ClaimBackOff.h"
#include "session/GameWatch.h"
#include "session/MainWindowState.h"
#include "session/SendReport.h"
#include "session/SessionNotice.h"
#include "session/WaitingMessage.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class BingoGameEditor;
class CallRegistry;
class Clock;
class ChatLibrary;
class ChatLink;
class GameEditorBase;
class JackPotGameEditor;
class LineOverlays;
class RandomSource;
class Timer;
class TimerSource;
struct ChatScan;

// What the window has to tell the player after a command.
enum class Notice { None, PleaseGetHost };

// What became of a line typed into the chat pane.
enum class ChatSendResult { Sent, Nothing, NoChannel, UnknownCommand, MissingText, NotSent };

struct FileOutcome {
    bool ok = true;
    QString message;  // for a message box when !ok
};

class BingoSession : public QObject {
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 5;
    static constexpr int PreviewStepMs = 1000;
    // How often a message waiting in the chat library's queue is looked at
    // when no poll runs; the library answers from memory.
    static constexpr int SendWatchMs = 250;
    // Messages followed while they wait; an older one beyond is no longer
    // followed (it stays in the library's own bounded queue).
    static constexpr qsizetype MaxWaitingMessages = 32;
    // How often a watched chat is read while auto mode is off: often enough
    // that a line seems to show as it is said, rarely enough to cost nothing.
    static constexpr int ChatWatchIntervalMs = 250;

    BingoSession(std::unique_ptr<ChatLibrary> library, TimerSource& timers, RandomSource& random,
                 QString folder, QObject* parent = nullptr);
    ~BingoSession() override;

    Card& card() { return card_; }
    NumberPools& pools() { return pools_; }
    EntryMenus& entryMenus() { return entryMenus_; }
    CallRegistry& registry() { return *registry_; }
    LineOverlays& overlays() { return *overlays_; }
    MainWindowState& state() { return state_; }
    BingoGameEditor& bingoEditor() { return *bingoEditor_; }
    JackPotGameEditor& jackPotEditor() { return *jackPotEditor_; }
    ChatLink& chat() { return *chat_; }
    const QString& folder() const { return folder_; }

    // The games being played, as the last selection armed them.
    const std::optional<BingoGameInPlay>& bingoGame() const { return bingoGame_; }
    const std::optional<JackPotGameInPlay>& jackPotGame() const { return jackPotGame_; }
    // True while a twisted game's orientations flash on the card; polls and
    // checks wait for the end (the red cells are not called numbers).
    bool previewShowing() const;

    // Start-up in order: auto off, marks reset, stay on top, a new card, the
    // chat link, game names, "<Select One>". False when the chat link could
    // not be started (the caller reports error 10001 and exits).
    bool startUp();
    // The same in two steps, so the program can show its window in between:
    // the game lists are not on screen until a selector is opened, and a
    // large store is read after the window is up. The card and the chat
    // link come first: a link that cannot start ends the program before any
    // window shows.
    bool startCardAndChatLink();
    // The game stores' names into the two selectors, both showing "<Select One>".
    void fillGameSelectors();
    // What was wrong with the game stores when start-up read them.
    const QList<StoreProblem>& storeProblems() const { return storeProblems_; }
    // Stops the timers and the chat link; harmless twice.
    void shutDown();
    // The oldest claim or registration the chat library took that has not
    // yet left for the server, as the library tells it now (a library
    // without message states sends at once): closing would lose it.
    std::optional<SendReport> unsentMessage();
    // Takes the chat link down and starts it again with the chat room's
    // settings as they are now, handing the library the passwords given
    // (empty: none from the secret store). The card, the called numbers, the
    // games and the host stay. False when the link would not start: it stays
    // down, auto mode is off, and chat().failureReason() says why.
    bool relink(const QString& serverPassword, const QString& accountPassword);

    // The player's commands. Those the design names (the three sends, Clear
    // Card, a click on a cell) keep its names; the others say what they do.
    // "New Card": a new card dealt, and the recovery files written.
    void dealNewCard();
    void ClearCard();
    void jackPotOff();
    // "Get Host": the speaker of the last announcement becomes the host,
    // whoever the host was. A chat library that stays busy is told of and
    // asked again on the next tick.
    void lookForHost();
    Notice getNumbers();
    // The auto button: auto mode on locks the selectors, "Clear Card", "New
    // Card" and "Get Numbers"; off unlocks them but "New Card".
    Notice toggleAutoMode();
    // "Auto Get Numbers": auto mode only, no locking.
    void toggleAutoModeOnly();
    void ClaimBingo();
    void ClaimJackpot();
    void RegisterCard();
    // "Stay On Top": the main window follows the value.
    void keepWindowOnTop(bool on);

    // The win check: after a poll, a click, or on its own button. Without a
    // host it looks for one instead.
    void CheckCard();
    // One tick of the poll timer (auto mode).
    void PollCycle();

    // A click on a card cell or overlay: toggles the mark unless auto mode
    // owns the marks, then checks.
    void OnCellClick(CellIndex cell);
    // Hand entry: the column whose menu pops for a right-click on `cell`, or
    // -1; then the items (1..15) it offers, the choice if any, and the close.
    int beginEntry(CellIndex cell);
    QList<int> offeredEntries(int column) const;
    void chooseEntry(int item);
    void endEntry();

    // Game selectors of the main window: the player picking item i shows its
    // name and selects store record i; typing only changes the text.
    void pickBingoSelectorItem(int position);
    void pickJackPotSelectorItem(int position);
    void setBingoGameText(const QString& text);
    void setJackPotGameText(const QString& text);
    // The player names the host (typing into the Host box).
    void setHostText(const QString& text);

    // Arms store record `position` as the game being played and previews it
    // on the card; the editor shows the record. No record: nothing is armed.
    void SelectBingoGame(int position);
    void SelectJackPotGame(int position);

    // The chat as the chat pane shows it, read on every fetch; the clock
    // stamps its lines (the system's until another is given).
    const ChatLines& chatLines() const { return chatLines_; }
    void useClock(const Clock& clock) { clock_ = &clock; }
    // While watched, the chat is read on a slow tick even with auto mode
    // off, so the chat pane (and what the room is doing) keeps moving.
    void setChatWatched(bool watched);
    // A line the player typed into the chat pane: plain text and "/me" to
    // the channel, "/msg nick text" to nick. Nothing goes out without a
    // channel, nor for a command this program does not know.
    ChatSendResult sendChatInput(const QString& typed);

    // Files.
    FileOutcome saveCard(const QString& path);
    FileOutcome loadCard(const QString& path);
    FileOutcome recover();

signals:
    // A file could not be written; the window shows it once.
    void fileProblem(const QString& message);
    // A claim or a registration was handed to the chat link, and again when
    // one that waited in the library's queue left or was dropped (and when
    // the reason it waits changed); where it stands is in the report. A
    // claim that did not go out leaves the game open, so the next check
    // claims it again.
    void sendFinished(const SendReport& report);
    // Something the player should hear of (a claim sent, the host's answer).
    void notice(const SessionNotice& notice);
    // A new number was called and marked; for reading calls aloud.
    void callTaken(int number);
    // The chat pane's lines changed as `update` says.
    void chatLinesChanged(const ChatLines::Update& update);

private:
    LinkStatus fetchChat();
    void takeChatLines();
    void watchChat();
    std::optional<ChatScan> fetchAndScan();
    bool readChat();
    void searchHost(bool retrying);
    void takeHost(const QString& host);
    void applyHost(const ChatScan& scan);
    void noteImpostor(const QString& announcer, qsizetype announcements);
    void followHostGame(const ChatScan& scan);
    void startGameAfresh();
    void applyCalls(const ChatScan& scan);
    void judgeCard();
    void checkJackPot();
    void checkBingoGame();
    void autoClaimBingo();
    void autoClaimJackpot();
    bool sendToHost(SentText text, const QString& message, bool automatic);
    void followWaitingMessages();
    bool isWaiting(SentText text) const;
    bool roomHasNoConnection() const;
    void messageLeft(const WaitingMessage& sent);
    void messageDropped(const WaitingMessage& dropped);
    void endBingoGame(const QString& game);
    void endJackPotGame(const QString& game);
    void noteClaimOutcome(bool delivered);
    void lookForHostReply();
    void refreshToGo();
    ToGo bingoToGo() const;
    ToGo jackPotToGo() const;
    void showNextOrientation();
    void generateCard();
    void writeRecoveryFiles();
    void setAutoMode(AutoMode mode);
    void followEditors();
    void followNames(GameEditorBase& editor, QStringList MainWindowValues::*names);

    std::unique_ptr<ChatLink> chat_;
    RandomSource& random_;
    QString folder_;

    Card card_;
    NumberPools pools_;
    EntryMenus entryMenus_;
    MainWindowState state_;
    std::unique_ptr<CallRegistry> registry_;
    std::unique_ptr<LineOverlays> overlays_;
    std::unique_ptr<BingoGameEditor> bingoEditor_;
    std::unique_ptr<JackPotGameEditor> jackPotEditor_;
    ManualEntry entry_;
    TranscriptDigestCache digests_;  // the chat texts read last, so an unchanged chat is not read again
    HostGameStarts hostGames_;  // where the host's game starts in the chat read last
    GameWatch gameWatch_;       // the host's game the card is being played in
    // The last game announced by someone other than the host that the
    // player was told of: the announcer and the chat's count of announcements.
    QString impostorTold_;
    qsizetype impostorToldAt_ = -1;
    std::unique_ptr<Timer> pollTimer_;
    std::unique_ptr<Timer> previewTimer_;
    // Runs while the automatic claims wait after a claim that did not go out.
    std::unique_ptr<Timer> claimWaitTimer_;
    ClaimBackOff claimBackOff_;
    // Runs while Get Host waits to ask a busy chat library again.
    std::unique_ptr<Timer> hostRetryTimer_;
    // Runs while a message waits in the chat library's queue.
    std::unique_ptr<Timer> sendWatchTimer_;
    QList<WaitingMessage> waiting_;  // oldest first

    // Reads the chat while it is watched and auto mode is off.
    std::unique_ptr<Timer> chatWatchTimer_;
    ChatLines chatLines_;
    const Clock* clock_;

    std::optional<BingoGameInPlay> bingoGame_;
    std::optional<JackPotGameInPlay> jackPotGame_;
    OrientationGrids previewGrids_{};
    int previewShown_ = 0;  // orientations of the running preview shown so far
    std::optional<HostReplyWait> replyWait_;  // a claim or registration went out; its answer is not seen yet
    bool recoveryWriteFailed_ = false;  // the last recovery write failed (reported once)
    QList<StoreProblem> storeProblems_;
};
