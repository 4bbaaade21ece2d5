// Start-up and shutdown of Quorvane: the command line, the player's folder
// (one program on it at a time), the chat library from the program's own
// folder, the session over it, and the main window with its secondary
// windows. A chat link that cannot start ends the program with error 10001,
// before any window shows.

#include "app/SingleInstance.h"
#include "chat/WadapiLibrary.h"
#include "games/GameStore.h"
#include "platform/PlayerFolder.h"
#include "platform/RandomSource.h"
#include "platform/Timers.h"
#include "session/BingoSession.h"
#include "storage/CardFile.h"
#include "storage/RecoveryFiles.h"
#include "ui/BingoCardWindow.h"
#include "ui/ChatRoomConnector.h"
#include "ui/GameEditorWindows.h"
#include "ui/Messages.h"
#include "ui/PasswordStore.h"
#include "ui/ProgramIcon.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kChatLinkError = 10001;
// Said when the chat library gives no reason of its own.
const char* const kChatLinkErrorText = QT_TRANSLATE_NOOP("main", "Failed to initialize DDE layer");
// Said before the library's own words when it gives them.
const char* const kChatRoomNotOpened = QT_TRANSLATE_NOOP("main", "The chat room could not be opened");

// The starter game stores installed beside the program.
const QStringList kStarterFiles = {QStringLiteral("Quorvane.bak"), QStringLiteral("JackPotCrd.bak")};

void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
}

// The options QGuiApplication and QApplication take themselves, with
// whether each is followed by a value; they pass through to Qt.
const std::pair<const char*, bool> kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},     {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"geometry", true},         {"icon", true},
    {"title", true},      {"display", true},            {"name", true},
    {"session", true},    {"style", true},              {"stylesheet", true},
    {"visual", true},     {"reverse", false},           {"widgetcount", false},
    {"nograb", false},    {"dograb", false},            {"sync", false},
};

// --help and --version are answered before any window system is touched, so
// they work without a display; so is an option nobody knows, which would
// otherwise reach Qt and end in an abort where there is no display. Returns
// the exit status when the program is to end here.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
    // The usual start, with no arguments, has nothing to answer.
    if (argc < 2) return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QString programName = QFileInfo(arguments.constFirst()).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Plays bingo beside your chat client: reads the host's calls from the chat, marks your "
        "card and claims your wins."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's own options are written with one dash: -style fusion.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const auto& [name, takesValue] : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        if (takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(programName), qPrintable(parser.errorText()),
                     qPrintable(QCoreApplication::translate("CommandLine", "Try '%1 --help'.")
                                    .arg(programName)));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object yet, Qt cannot name the program itself.
        QString text = parser.helpText();
        text.replace(QLatin1String("<executable_name>"), programName);
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

// The fatal start-up error, in a message box and on the error output (for a
// start without a desktop to look at). `reason` says why, when known.
// "Error 10001: The chat room could not be opened: WADAPI_IRC_URL: missing
// channel" when the library says what is wrong; the bare error otherwise.
void ReportChatLinkFailure(const QString& reason) {
    const QString text =
        reason.isEmpty()
            ? QCoreApplication::translate("main", "Error %1: %2")
                  .arg(kChatLinkError)
                  .arg(QCoreApplication::translate("main", kChatLinkErrorText))
            : QCoreApplication::translate("main", "Error %1: %2: %3")
                  .arg(kChatLinkError)
                  .arg(QCoreApplication::translate("main", kChatRoomNotOpened), reason);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    ShowMessage(nullptr, QMessageBox::Critical, text, QString());
}

// Whenever the chat grows, the chat library and the chat link each make a
// new copy of it, megabytes on a long night. Left to the allocator's sliding
// threshold, such blocks soon come from the heap, and a freed one stays
// resident among smaller blocks: a growing 9 MB chat kept some 25 MB more
// than an unchanged one. A fixed threshold gives every large block its own
// mapping, handed back to the system the moment it is freed.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// Reading a large store takes several megabytes for a moment; once the
// names are out, the pages it freed amid the window's own go back to the
// system rather than staying resident for the rest of the game night.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QString PlayerFiles(const QString& programFolder) {
    const PlayerFolder chosen =
        ChoosePlayerFolder(programFolder, IsWritableFolder(programFolder),
                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), kStarterFiles);
    if (!chosen.problem.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(chosen.problem));
    return chosen.path;
}

}  // namespace

int main(int argc, char** argv) {
    KeepLargeBlocksApart();
    SetIdentity();
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;

    QApplication app(argc, argv);
    LoadTranslations(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    QApplication::setWindowIcon(ProgramIcon());
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString playerFolder = PlayerFiles(programFolder);
    SingleInstance instance(playerFolder);
    if (instance.handedToRunningProgram()) return 0;

    // Writings cut off by a crash are finished or cleared away first.
    SettleRecoveryFiles(playerFolder);
    SettleGameStores(playerFolder);
    SettleCardFiles(playerFolder);

    QtTimerSource timers;
    SeededRandom random;
    auto library = std::make_unique<WadapiLibrary>(programFolder);
    const WadapiLibrary& chatLibrary = *library;
    BingoSession session(std::move(library), timers, random, playerFolder);
    // The chat room's passwords are in the desktop's secret store, which
    // answers later: the link starts once they are in, from the event loop.
    KeychainPasswordStore passwords;
    ChatRoomConnector connector(session, passwords, nullptr);
    std::unique_ptr<BingoCardWindow> window;
    int failure = 0;
    const auto openProgram = [&](const RoomPasswords& given) {
        session.chat().setPassword(ChatLink::PasswordKind::Server, given.server);
        session.chat().setPassword(ChatLink::PasswordKind::Account, given.account);
        if (!session.startCardAndChatLink()) {
            const QString reason =
                chatLibrary.isLoaded() ? chatLibrary.lastFailureReason() : chatLibrary.errorString();
            ReportChatLinkFailure(reason);
            failure = 1;
            QCoreApplication::exit(failure);
            return;
        }
        window = std::make_unique<BingoCardWindow>(session);
        window->setEditorWindows(MakeEditorWindows(session, window.get()));
        QObject::connect(window.get(), &BingoCardWindow::closed, &app, [] { QCoreApplication::exit(0); });
        QObject::connect(&instance, &SingleInstance::showRequested, window.get(), &BingoCardWindow::bringToFront);
        window->show();
        // The game stores are read once the window is on its way to the
        // screen: their names are not shown until a selector opens. What was
        // wrong with them is told after that, as before.
        QTimer::singleShot(0, window.get(), [&session, &window] {
            session.fillGameSelectors();
            window->restoreLastGames();
            ReturnFreedMemory();
            for (const StoreProblem& problem : session.storeProblems())
                ShowMessage(window.get(), QMessageBox::Warning, problem.message());
        });
    };
    QTimer::singleShot(0, &connector, [&connector, &openProgram] { connector.fetchPasswords(openProgram); });
    const int status = app.exec();
    session.shutDown();
    return failure != 0 ? failure : status;
}
