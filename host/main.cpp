// quorvane-host: runs bingo games in an IRC channel until it is stopped
// (Ctrl+C or SIGTERM). Reads its command line and the chat library's IRC
// settings, checks that flood control can keep the pace, brings its own IRC
// connection up and logs every message to the error output.

#include "host/ChatSettings.h"
#include "host/HostOptions.h"
#include "host/HostRunner.h"
#include "host/LoadHostGames.h"
#include "host/PaceLimit.h"
#include "host/WinnerDatabase.h"
#include "host/StopSignals.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <variant>

namespace {

constexpr int kUsageError = 2;
constexpr int kChatLinkError = 1;

int refuse(const QString& problem, int status) {
    std::fprintf(stderr, "quorvane-host: %s\n", qPrintable(problem));
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("quorvane-host");
    QCoreApplication::setApplicationVersion(QUORVANE_VERSION);

    QCommandLineParser parser;
    DescribeHostOptions(parser);
    parser.process(app);
    const auto read = ReadHostOptions(parser);
    if (const QString* problem = std::get_if<QString>(&read)) return refuse(*problem, kUsageError);
    const HostOptions& options = std::get<HostOptions>(read);
    const auto irc = HostIrcSettings(options);
    if (const QString* problem = std::get_if<QString>(&irc)) return refuse(*problem, kUsageError);
    const wadapi::IrcSettings& settings = std::get<wadapi::IrcSettings>(irc);
    if (const QString problem = PaceProblem(options.pace, settings); !problem.isEmpty())
        return refuse(problem, kUsageError);
    auto loaded = LoadHostGames(options);
    if (const QString* problem = std::get_if<QString>(&loaded)) return refuse(*problem, kUsageError);
    HostGames& games = std::get<HostGames>(loaded);
    auto opened = WinnerDatabase::open(options.database, &QDateTime::currentDateTime, [](const QString& text) {
        std::fprintf(stderr, "quorvane-host: %s\n", qPrintable(text));
    });
    if (const QString* problem = std::get_if<QString>(&opened)) return refuse(*problem, kUsageError);
    std::shared_ptr<WinnerBook> winners = std::move(std::get<std::unique_ptr<WinnerDatabase>>(opened));

    // Watched from here on; a signal is taken once the event loop runs.
    const StopSignals stopSignals([](int signal) {
        std::fprintf(stderr, "quorvane-host: stopping on %s\n", strsignal(signal));
        QCoreApplication::quit();
    });

    // An operator's !pace is held to what flood control lets out, as --pace is.
    const HostTiming timing{options.pace, options.pause,
                            std::max(FastestPace(settings), std::chrono::milliseconds(10))};
    const QString firstGame = games.firstGame;
    HostGame game({options.channel, std::move(games.catalogue), firstGame, timing, winners},
                  std::mt19937(std::random_device{}()));
    HostRunner runner(settings, std::move(game), options.admins);
    QString problem;
    if (!runner.start(problem)) return refuse("the IRC link did not start: " + problem, kChatLinkError);
    runner.log(QString("hosting \"%1\" in %2 as %3, a call every %4 s")
                   .arg(firstGame, options.channel, options.nick)
                   .arg(static_cast<double>(options.pace.count()) / 1000.0));
    const int status = QCoreApplication::exec();
    runner.stop();
    return status;
}
