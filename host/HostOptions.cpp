/*
 * Declares the host's command-line options and turns a parsed command line into HostOptions, or
 * into the first problem found as a message. DescribeHostOptions must run on the parser before it
 * parses. ReadHostOptions then checks the server, nicks, stores, database and timings in that
 * order and returns at the first failure. Each option is a function-local static, so both
 * functions use the same QCommandLineOption.
 */
#include "host/HostOptions.h"

#include "host/WinnerDatabase.h"

#include "IrcUrl.h"
#include "games/GameStore.h"

#include <QFileInfo>

#include <cmath>
#include <optional>

namespace {

constexpr double kDefaultPaceSeconds = 3;
// Without --pause, a game ends this many calls' time before the next starts.
constexpr double kPauseInCalls = 3;
// This is the --pace floor, the same 10 ms that HostTiming lets operators go down to by default.
constexpr double kShortestPaceSeconds = 0.01;
// This is the upper bound for both --pace and --pause.
constexpr double kLongestSeconds = 3600;

// The option is built once, on first use; the same object goes to addOptions and to the value()
// and isSet() lookups.
const QCommandLineOption& serverOption() {
    static const QCommandLineOption option(
        "server", "The channel to run games in, as irc://host:port/#channel (plain) or "
                  "ircs://host:port/#channel (TLS).",
        "url");
    return option;
}
const QCommandLineOption& nickOption() {
    static const QCommandLineOption option("nick", "The nick the host speaks under.", "name");
    return option;
}
const QCommandLineOption& gameOption() {
    // The last argument is the default, so value() gives "1 Line" when --game is absent.
    static const QCommandLineOption option(
        "game", "The Bingo game to play first, one of the built-in games (\"1 Line\" .. \"4 Lines\", "
                "\"Bakers Dozen\", \"One Of Each\", …) or a game of the --store; \"1 Line\" by default.",
        "name", "1 Line");
    return option;
}
const QCommandLineOption& storeOption() {
    static const QCommandLineOption option(
        "store", "A Bingo game store (the player's Quorvane.bak) whose drawn and twisted games the host "
                 "can play.",
        "file");
    return option;
}
const QCommandLineOption& jackpotOption() {
    static const QCommandLineOption option(
        "jackpot", "A JackPot game from the JackPot store to offer beside every Bingo game.", "name");
    return option;
}
const QCommandLineOption& jackpotStoreOption() {
    static const QCommandLineOption option(
        "jackpot-store", "The JackPot store (the player's JackPotCrd.bak); by default the one beside "
                         "the --store.",
        "file");
    return option;
}
const QCommandLineOption& databaseOption() {
    static const QCommandLineOption option(
        "db", "The SQLite file the finished games and their winners are kept in; "
              "~/.local/share/quorvane-host/winners.sqlite by default.",
        "file");
    return option;
}
const QCommandLineOption& adminOption() {
    static const QCommandLineOption option(
        "admin", "A nick whose channel commands (!start, !stop, …) are taken besides the channel "
                 "operators'; may be given more than once.",
        "nick");
    return option;
}
const QCommandLineOption& paceOption() {
    // The default is kDefaultPaceSeconds as text, "3", which seconds() parses back.
    static const QCommandLineOption option(
        "pace", "Seconds between two calls, fractions allowed, but not faster than flood control lets "
                "calls out (one over WADAPI_IRC_RATE: 2 s by default); 3 by default.",
        "seconds",
        QString::number(kDefaultPaceSeconds));
    return option;
}
const QCommandLineOption& pauseOption() {
    // There is no default, so isSet() tells whether a pause was given.
    static const QCommandLineOption option(
        "pause", "Seconds from the end of a game (a win, or the last call) to the next one; "
                 "three calls' time by default.",
        "seconds");
    return option;
}

std::optional<double> seconds(const QString& text, double lowest) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text that is not a number, NaN and infinities fail, as do values outside lowest to 3600. "0"
    // passes for --pause, whose lowest is 0, but not for --pace.
    if (!ok || !std::isfinite(value) || value < lowest || value > kLongestSeconds) return std::nullopt;
    return value;
}

std::chrono::milliseconds milliseconds(double seconds) {
    // The value is rounded to the nearest millisecond: 2.5 s gives 2500 ms.
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

bool usableNick(const QString& nick) {
    // An empty nick and one starting with '#', which IRC reads as a channel name, are refused.
    if (nick.isEmpty() || nick.startsWith(u'#')) return false;
    // Whitespace, control characters and ':' would break the IRC message line the nick is sent in.
    for (const QChar c : nick)
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u':') return false;
    return true;
}

// Read by the chat library's own address reader, so the host takes exactly
// the addresses the player's room takes. The address is not repeated in the
// message: it may hold a password.
QString checkServer(const QString& server, QString& channel) {
    // An empty --server gets this example rather than a parse error.
    if (server.isEmpty()) return "--server is required, e.g. --server ircs://irc.example.net:6697/#bingo";
    const wadapi::IrcUrlResult parsed = wadapi::parseIrcUrl(server.toStdString());
    if (!parsed.server) return "--server: " + QString::fromStdString(parsed.error);
    // channel is written only on success; an empty result means success.
    channel = QString::fromStdString(parsed.server->channel);
    return {};
}

}  // namespace

void DescribeHostOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Runs bingo games in a chat channel: announces each game, calls the numbers, takes the "
        "players' card registrations and judges their claims.\n"
        "\n"
        "Players message the host privately: help, card, calls, *** BINGO ***, *** JACKPOT ***, and\n"
        "the registration B\u00A1ngo followed by the card's 25 numbers as two digits each with nothing\n"
        "between them, column by column (B top to bottom, then I, N, G, O), the free centre as 99:\n"
        "  B\u00A1ngo 01020304051617181920313299343546474849506162636465\n"
        "\n"
        "Channel operators and --admin nicks command it in the channel: !start [game], !stop,\n"
        "!pause, !resume, !pace SECONDS, !game NAME, !winners. !pace takes from the fastest pace\n"
        "the link lets calls out at to 3600 seconds.\n"
        "\n"
        "Each finished game (time, game, calls, winners) is kept in the --db SQLite file.");
    parser.addHelpOption();
    parser.addVersionOption();
    // Each option ReadHostOptions reads must be registered here.
    parser.addOptions({serverOption(), nickOption(), gameOption(), storeOption(), jackpotOption(),
                       jackpotStoreOption(), paceOption(), pauseOption(), databaseOption(), adminOption()});
}

std::variant<HostOptions, QString> ReadHostOptions(const QCommandLineParser& parser) {
    HostOptions options;
    options.server = parser.value(serverOption());
    // An empty problem means options.channel has been set from the address.
    if (QString problem = checkServer(options.server, options.channel); !problem.isEmpty()) return problem;

    options.nick = parser.value(nickOption());
    if (!usableNick(options.nick))
        return options.nick.isEmpty() ? QString("--nick is required")
                                      : QString("--nick %1 is not a usable nick").arg(options.nick);

    options.game = parser.value(gameOption());
    options.store = parser.value(storeOption());
    options.jackpot = parser.value(jackpotOption());
    options.jackpotStore = parser.value(jackpotStoreOption());
    // A --jackpot without --jackpot-store uses the JackPot store in the --store file's directory,
    // so it needs --store for that.
    if (!options.jackpot.isEmpty() && options.jackpotStore.isEmpty()) {
        if (options.store.isEmpty()) return QString("--jackpot needs --jackpot-store FILE (or a --store beside it)");
        options.jackpotStore = JackPotStorePath(QFileInfo(options.store).absolutePath());
    }
    // isSet() decides, so an explicit empty --db is kept as given rather than replaced by the
    // default.
    options.database = parser.isSet(databaseOption()) ? parser.value(databaseOption()) : DefaultWinnerDatabasePath();
    options.admins = parser.values(adminOption());
    // Every --admin is checked like --nick, and the first unusable one is reported.
    for (const QString& admin : options.admins)
        if (!usableNick(admin)) return QString("--admin %1 is not a usable nick").arg(admin);

    // --pace always has a value: the default "3" when it is not given.
    const auto pace = seconds(parser.value(paceOption()), kShortestPaceSeconds);
    if (!pace)
        return QString("--pace %1 is not a number of seconds from %2 to %3")
            .arg(parser.value(paceOption()))
            .arg(kShortestPaceSeconds)
            .arg(kLongestSeconds);
    options.pace = milliseconds(*pace);

    // Without --pause, the pause is three calls' time, so the default 3 s pace gives 9 s; an
    // explicit pause may be 0.
    const auto pause = parser.isSet(pauseOption()) ? seconds(parser.value(pauseOption()), 0)
                                                   : std::optional<double>(*pace * kPauseInCalls);
    if (!pause)
        return QString("--pause %1 is not a number of seconds from 0 to %2")
            .arg(parser.value(pauseOption()))
            .arg(kLongestSeconds);
    // Both timings are stored in whole milliseconds.
    options.pause = milliseconds(*pause);
    return options;
}
