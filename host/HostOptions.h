#pragma once
// The host's command line: the channel to run games in, the nick to run them
// under, the game, the stores its games come from, the pace, the operators
// and where the winners are kept. Described on a QCommandLineParser (which also
// answers --help and --version) and read back checked.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <chrono>
#include <variant>

struct HostOptions {
    QString server;   // irc://host:port/#channel or ircs://…
    QString channel;  // "#channel", taken from the server address
    QString nick;
    QString game;          // checked against the games once the stores are read
    QString store;         // a Bingo store file with drawn and twisted games; none when empty
    QString jackpot;       // the JackPot game offered beside the Bingo game; none when empty
    QString jackpotStore;  // the JackPot store holding it
    QString database;      // the winners database
    QStringList admins;    // nicks taken as operators besides the channel's ops
    std::chrono::milliseconds pace{};   // between two calls
    std::chrono::milliseconds pause{};  // after a game ends, before the next one
};

void DescribeHostOptions(QCommandLineParser& parser);

// The options of a parser that has parsed the command line, or what is wrong
// with them.
std::variant<HostOptions, QString> ReadHostOptions(const QCommandLineParser& parser);
