// Pictures of every window as a player sees them mid-game, for the README
// and for looking the windows over at different scales and palettes. Runs
// the real program's windows offscreen over the chat library's file room
// (the caller sets WADAPI_ROOM=file and a transcript in which a host has
// called some numbers), picks a game, gets the numbers and grabs each
// window into a PNG. The main window shows the chat pane as in an IRC
// channel (the room says it is in #bingo as LuckyLou), its lines stamped by
// a fixed clock.
//
//   quorvane_screenshots <program folder> <output folder> light|dark
//
// The scale comes from QT_SCALE_FACTOR, as for any Qt program, and the
// language from LANGUAGE, as for the program itself.

#include "../ui/Palettes.h"
#include "chat/WadapiLibrary.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/Timers.h"
#include "session/BingoSession.h"
#include "ui/BingoCardWindow.h"
#include "ui/ChatRoomDialog.h"
#include "ui/GameEditorWindows.h"
#include "ui/PasswordStore.h"
#include "ui/ProgramIcon.h"
#include "ui/Translations.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyleFactory>

#include <cstdio>

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

bool Save(QWidget* window, const QDir& out, const QString& name) {
    Settle();
    const QString path = out.filePath(name + QStringLiteral(".png"));
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// 20:15 on the first of the year, in whatever zone the caller runs in.
struct EveningClock : Clock {
    qint64 nowMs() const override {
        return QDateTime(QDate(2026, 1, 1), QTime(20, 15, 0)).toMSecsSinceEpoch();
    }
};

// The file room's text and sends, with the room in a channel as an IRC
// room would be, so the pane shows as it does there.
class InChannel : public ChatLibrary {
public:
    explicit InChannel(const QString& folder) : room_(folder) {}
    std::int16_t InitDDE(const QByteArray& appName, DapiStatusCallback status, DapiMessageCallback message,
                         DapiTextCallback text) override {
        return room_.InitDDE(appName, status, message, text);
    }
    void KillDDE() override { room_.KillDDE(); }
    void DapiRegister(const QByteArray& appName) override { room_.DapiRegister(appName); }
    void DapiCommunicate(const QByteArray& appName, std::int16_t command, const QByteArray& target,
                         const QByteArray& text) override {
        room_.DapiCommunicate(appName, command, target, text);
    }
    void DapiGetAllText(const QByteArray& appName) override { room_.DapiGetAllText(appName); }
    std::optional<QByteArray> WadapiRoomState() override { return QByteArray("joined\t#bingo\tLuckyLou"); }

private:
    WadapiLibrary room_;
};

void Trigger(QMainWindow& window, const char* item) {
    if (auto* action = window.menuBar()->findChild<QAction*>(QString::fromLatin1(item))) action->trigger();
}

// Plays the player's part: the host, a game, one fetch of the calls.
void PlayALittle(QMainWindow& window) {
    window.findChild<QLineEdit*>(QStringLiteral("txtHost"))->setText(QStringLiteral("DemoHost"));
    auto* games = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
    const int game = games->findText(QStringLiteral("4 Lines"));
    if (game >= 0) emit games->activated(game);
    window.findChild<QPushButton*>(QStringLiteral("Command9"))->click();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    LoadTranslations(app);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <program folder> <output folder> light|dark\n", argv[0]);
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const bool dark = qstrcmp(argv[3], "dark") == 0;
    // The pictures show the windows as a first start does, whatever the
    // person running this has set in the program.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, programFolder + QStringLiteral("/settings"));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(dark ? uitest::DarkFusionPalette() : uitest::LightFusionPalette());

    QtTimerSource timers;
    // A fixed deal: the pictures change only when the windows do.
    SeededRandom random(1887);
    BingoSession session(std::make_unique<InChannel>(programFolder), timers, random, programFolder);
    if (!session.startUp()) {
        std::fprintf(stderr, "the chat library did not start\n");
        return 1;
    }
    const EveningClock clock;
    session.useClock(clock);
    BingoCardWindow window(session);
    window.setEditorWindows(MakeEditorWindows(session, &window));
    window.show();
    window.resize(window.sizeHint().width() * 5 / 3, window.sizeHint().height());
    PlayALittle(window);

    bool saved = Save(&window, out, QStringLiteral("main"));
    Trigger(window, "mnuCalled");
    saved &= Save(window.findChild<QWidget*>(QStringLiteral("Called")), out, QStringLiteral("called"));
    Trigger(window, "mnuBingo");
    saved &= Save(window.findChild<QWidget*>(QStringLiteral("BingoGame")), out, QStringLiteral("bingo-editor"));
    Trigger(window, "mnuJackpot");
    saved &= Save(window.findChild<QWidget*>(QStringLiteral("JackPotGame")), out, QStringLiteral("jackpot-editor"));
    saved &= Save(window.statusBar(), out, QStringLiteral("status-line"));
    // The dialog shows the IRC room of the settings file the caller wrote,
    // not the file room the environment chose for the pictures above.
    qunsetenv("WADAPI_ROOM");
    qunsetenv("WADAPI_TRANSCRIPT");
    KeychainPasswordStore passwords;
    ChatRoomDialog chatRoom(window.chatRoomConnector(), passwords, &window);
    chatRoom.show();
    saved &= Save(&chatRoom, out, QStringLiteral("chat-room"));
    session.shutDown();
    return saved ? 0 : 1;
}
