#pragma once
// The program's session: owns every model of the running program (card,
// pools, hand-entry menus, called numbers, overlays, main-window values, the
// two game editors, the chat link) and carries out the player's commands and
// the poll cycle on them. It is the one place that sequences operations
// across folders (a poll runs host detection, call parsing and the win check;
// the win check looks for a host when none is known). Windows only mirror the
// models and forward input here.

#include "card/Card.h"
#include "card/EntryMenus.h"
#include "card/ManualEntry.h"
#include "card/NumberPools.h"
#include "chat/Tokenizer.h"
#include "chat/TranscriptDigest.h"
#include "games/StoreProblem.h"
#include "session/MainWindowState.h"
#include "wincheck/BuiltInGameRules.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class BingoGameEditor;
class CallRegistry;
class ChatLibrary;
class ChatLink;
class EventPump;
class GameEditorBase;
class JackPotGameEditor;
class LineOverlays;
class RandomSource;

// What the window has to tell the player after a command.
enum class Notice { None, PleaseGetHost };

struct FileOutcome {
    bool ok = true;
    QString message;  // for a message box when !ok
};

class BingoSession : public QObject {
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 5;

    BingoSession(std::unique_ptr<ChatLibrary> library, EventPump& pump, RandomSource& random,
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

    // Start-up in order: auto off, marks reset, stay on top, a new card, the
    // chat link, timer off, game names, "<Select One>". False when the chat
    // link could not be started (the caller reports error 10001 and exits).
    bool StartUp();
    // What was wrong with the game stores when start-up read them.
    const QList<StoreProblem>& storeProblems() const { return storeProblems_; }
    // Stops the chat link and ends any wait in progress; harmless twice.
    void ShutDown();

    // Buttons of the main window.
    void NewCardClicked();             // Command4
    void ClearCard();                  // Command3
    void JackPotOff();                 // Command11 and the menu item
    void GetHost();                    // Command5
    Notice GetNumbers();               // Command9
    Notice AutoButton();               // Command6
    void ClaimBingo();                 // Command1
    void ClaimJackpot();               // Command2
    void RegisterCard();               // Command7
    void CheckCard();                  // Command10, and the last step of a poll
    void AutoMenu();                   // mnuAuto
    void SetStayOnTop(bool on);        // mnuStay

    // The card and its overlays.
    void OnCellClick(CellIndex cell);
    // Hand entry: the column whose menu pops for a right-click on `cell`, or
    // -1; then the items (1..15) it offers, the choice if any, and the close.
    int BeginEntry(CellIndex cell);
    QList<int> OfferedEntries(int column) const;
    void ChooseEntry(int item);
    void EndEntry();

    // Game selectors of the main window.
    void ChooseBingoGame(int position);
    void ChooseJackPotGame(int position);
    void SetBingoGameText(const QString& text);   // typed into Combo1
    void SetJackPotGameText(const QString& text); // typed into Combo2
    void SetHostText(const QString& text);        // typed into txtHost

    // Files.
    FileOutcome SaveCard(const QString& path);
    FileOutcome LoadCard(const QString& path);
    FileOutcome Recover();

    // One tick of Timer1.
    void PollCycle();
    bool pollWaiting() const { return waiting_; }

signals:
    // A file could not be written; the window shows it once.
    void fileProblem(const QString& message);

private:
    bool previewShowing() const;
    static bool chosenGameArmed(const GameEditorBase& editor, int position);
    bool fetchAndWait();
    void findHostInTranscript();
    void parseCallsInTranscript();
    void checkJackPot();
    void checkBingoGame();
    void autoClaimBingo(BingoClaimKind kind);
    void autoClaimJackpot();
    void generateCard();
    void writeRecoveryFiles();
    void setTimer(bool on);
    void followEditorNames();
    void followNames(GameEditorBase& editor, QStringList MainWindowValues::*names);

    std::unique_ptr<ChatLink> chat_;
    EventPump& pump_;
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
    Tokenizer tokens_;  // GetToken's one remainder, shared by host detection and parsing
    TranscriptDigestCache digests_;  // the chat texts read last, so an unchanged chat is not read again
    QTimer timer_;
    QList<StoreProblem> storeProblems_;

    // Whether a selector's text is the game a choice put there and nobody has
    // claimed yet: only then do the editors' flags belong to it.
    bool bingoChosen_ = false;
    bool jackPotChosen_ = false;
    bool waiting_ = false;         // a command is waiting for the chat text
    bool shutDown_ = false;
    bool recoveryWriteFailed_ = false;  // the last recovery write failed (reported once)
};
