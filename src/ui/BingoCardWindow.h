#pragma once
// The main window "Bingo Card": the card with its line overlays, the command
// buttons, the two game selectors, the host, the counters and the menus. It
// mirrors the session's models and forwards every click, choice and typed
// text to the session; the called-numbers window and the game editors are
// opened from its menus. It is laid out to fit any font and grows with the
// card; the status line at the bottom is kept for what happens in a game.

#include "card/CellIndex.h"
#include "session/BingoSession.h"
#include "ui/EditorWindows.h"

#include <QMainWindow>
#include <QPointer>

class CallSpeaker;
class ChatRoomConnector;
class LinkStateItem;
class PasswordStore;
class CalledWindow;
class CardFrame;
class ChatPane;
class GameSelector;
class NumberMenus;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class BingoCardWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit BingoCardWindow(BingoSession& session, QWidget* parent = nullptr);

    // The game editor windows, reached through the Game menu and closed at
    // shutdown. Until set, those menu items do nothing.
    void setEditorWindows(EditorWindows editors) { editors_ = std::move(editors); }

    // Chooses again the Bingo and JackPot games of the last run, once the
    // selectors have their names; a game no longer there is left unchosen.
    void restoreLastGames();

    // Brings the program's window to the front: this one, or the JackPot
    // editor while it has taken this one's place.
    void bringToFront();

    // The secret store the chat room's passwords are kept in; the desktop's
    // unless a test gives another.
    void setPasswordStore(PasswordStore& store);
    ChatRoomConnector& chatRoomConnector() { return *connector_; }

signals:
    // Every way of closing ends here, after the chat link stopped and the
    // other windows closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Command = void (BingoSession::*)();

    void addCard(QWidget* client, QVBoxLayout* column);
    QVBoxLayout* addButtons(QWidget* client);
    QPushButton* addButton(QWidget* client, const char* name, const QString& caption, Command command);
    void addSelectors(QWidget* client, QVBoxLayout* column);
    void addHostFrame(QWidget* client, QVBoxLayout* column);
    QHBoxLayout* addCounters(QWidget* client);
    QLabel* addLabel(QWidget* client, const char* name, const QString& caption);
    void addKeys();
    void setPlayOrder();
    void buildMenus();
    void buildFileMenu();
    void buildSettingsMenu();
    void buildViewMenu();
    void buildGameMenu();
    void buildHelpMenu();
    void showAbout();
    void showHowToPlay();

    void showState();
    void showCounters();
    void followStayOnTop();
    void showChatPane(bool shown);
    void restoreSettings();
    void saveSettings();

    void enterNumber(CellIndex cell, const QPoint& globalPosition);
    void tell(Notice notice);
    void showProblem(const QString& message);
    void showSendReport(const SendReport& report);
    bool mayQuit();
    void saveCard();
    void loadCard();
    void recover();
    QString chooseCardFile(bool forSaving);
    void showCalledWindow();
    void showJackPotEditor();
    void showChatRoomDialog();

    BingoSession& session_;
    EditorWindows editors_;
    NumberMenus* numberMenus_ = nullptr;
    QPointer<CalledWindow> called_;  // created on first use
    CallSpeaker* speaker_ = nullptr;
    PasswordStore* passwordStore_ = nullptr;
    ChatRoomConnector* connector_ = nullptr;
    LinkStateItem* linkState_ = nullptr;

    CardFrame* card_ = nullptr;
    QPushButton* clearCard_ = nullptr;
    QPushButton* newCard_ = nullptr;
    QPushButton* getNumbers_ = nullptr;
    QPushButton* registerCard_ = nullptr;
    QPushButton* autoButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* claimBingo_ = nullptr;
    QPushButton* claimJackPot_ = nullptr;
    QPushButton* jackPotOff_ = nullptr;
    QPushButton* getHost_ = nullptr;
    GameSelector* bingoSelector_ = nullptr;
    GameSelector* jackPotSelector_ = nullptr;
    QLineEdit* host_ = nullptr;
    QLabel* calledCount_ = nullptr;
    QLabel* numbersLeft_ = nullptr;
    QLabel* cardRegistered_ = nullptr;
    QAction* stayOnTop_ = nullptr;
    QAction* autoMenu_ = nullptr;
    QAction* readCalls_ = nullptr;
    ChatPane* chatPane_ = nullptr;
    QAction* chatMenu_ = nullptr;
    // View > Chat as the player chose it; none: shown in an IRC room.
    std::optional<bool> chatShownChoice_;

    // The games last chosen (a win puts the selectors back to "<Select One>"),
    // kept for the next run.
    QString lastBingoGame_;
    QString lastJackPotGame_;

    QString lastUnsentText_;  // the status line's text for the last send that failed or waits
    QString lastCardPath_;  // the file dialogs start from the last file chosen
    bool closed_ = false;
};
