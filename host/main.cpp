// quorvane-host: runs bingo games in a chat channel until it is stopped
// (Ctrl+C or SIGTERM). Reads its command line, hands the chat library its
// settings, brings the link up through the library in its own folder and
// logs every message to the error output.

#include "host/ChatSettings.h"
#include "host/HostOptions.h"
#include "host/HostRunner.h"
#include "host/LoadHostGames.h"
#include "host/WinnerDatabase.h"
#include "host/StopSignals.h"

#include "chat/WadapiLibrary.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <random>
#include <variant>

namespace {

constexpr int kUsageError = 2;
constexpr int kChatLinkError = 1;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("quorvane-host");
    QCoreApplication::setApplicationVersion(QUORVANE_VERSION);

    QCommandLineParser parser;
    DescribeHostOptions(parser);
    parser.process(app);
    const auto read = ReadHostOptions(parser);
    if (const QString* problem = std::get_if<QString>(&read)) {
        std::fprintf(stderr, "quorvane-host: %s\n", qPrintable(*problem));
        return kUsageError;
    }
    const HostOptions& options = std::get<HostOptions>(read);
    auto loaded = LoadHostGames(options);
    if (const QString* problem = std::get_if<QString>(&loaded)) {
        std::fprintf(stderr, "quorvane-host: %s\n", qPrintable(*problem));
        return kUsageError;
    }
    HostGames& games = std::get<HostGames>(loaded);
    auto opened = WinnerDatabase::open(options.database, &QDateTime::currentDateTime, [](const QString& text) {
        std::fprintf(stderr, "quorvane-host: %s\n", qPrintable(text));
    });
    if (const QString* problem = std::get_if<QString>(&opened)) {
        std::fprintf(stderr, "quorvane-host: %s\n", qPrintable(*problem));
        return kUsageError;
    }
    std::shared_ptr<WinnerBook> winners = std::move(std::get<std::unique_ptr<WinnerDatabase>>(opened));
    ApplyChatSettings(options);

    // Watched from here on; a signal is taken once the event loop runs.
    const StopSignals stopSignals([](int signal) {
        std::fprintf(stderr, "quorvane-host: stopping on %s\n", strsignal(signal));
        QCoreApplication::quit();
    });

    auto library = std::make_unique<WadapiLibrary>(QCoreApplication::applicationDirPath());
    const QString libraryProblem = library->errorString();
    const QString firstGame = games.firstGame;
    HostGame game({options.channel, std::move(games.catalogue), firstGame, {options.pace, options.pause}, winners},
                  std::mt19937(std::random_device{}()));
    HostRunner runner(std::move(library), std::move(game));
    if (!runner.start()) {
        std::fprintf(stderr, "quorvane-host: the chat link did not start%s%s\n",
                     libraryProblem.isEmpty() ? "" : ": ", qPrintable(libraryProblem));
        return kChatLinkError;
    }
    runner.log(QString("hosting \"%1\" in %2 as %3 (room %4), a call every %5 s")
                   .arg(firstGame, options.channel, options.nick,
                        qEnvironmentVariable("WADAPI_ROOM"))
                   .arg(static_cast<double>(options.pace.count()) / 1000.0));
    const int status = QCoreApplication::exec();
    runner.stop();
    return status;
}
