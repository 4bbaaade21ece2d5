#pragma once
// The host's command line: the channel to run games in, the nick to run them
// under, the game and the pace. Described on a QCommandLineParser (which also
// answers --help and --version) and read back checked.

#include "wincheck/BuiltInGameRules.h"

#include <QCommandLineParser>
#include <QString>

#include <chrono>
#include <variant>

struct HostOptions {
    QString server;   // irc://host:port/#channel or ircs://…
    QString channel;  // "#channel", taken from the server address
    QString nick;
    const BuiltInGame* game = nullptr;
    std::chrono::milliseconds pace{};   // between two calls
    std::chrono::milliseconds pause{};  // after a game ends, before the next one
    QStringList admins;  // nicks whose channel commands count as an operator's
};

void DescribeHostOptions(QCommandLineParser& parser);

// The options of a parser that has parsed the command line, or what is wrong
// with them.
std::variant<HostOptions, QString> ReadHostOptions(const QCommandLineParser& parser);
