// The real quorvane-host run in the chat library's file room: it announces
// and calls into the outbox, reads registrations and claims appended to the
// transcript, answers them, and ends cleanly on SIGINT or SIGTERM.

#include "HostTestCards.h"

#include "host/GameCatalogue.h"
#include "host/HostReplies.h"
#include "host/WinnerDatabase.h"

#include "support/TempFolder.h"
#include "textio/Windows1252.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <functional>

namespace {

using namespace std::chrono_literals;

// How long a run may take to show what it should before the test gives up.
constexpr auto Patience = 20s;

class HostProgram {
public:
    explicit HostProgram(const QStringList& arguments, const QString& room = "file") {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys())
            if (name.startsWith("WADAPI_")) environment.remove(name);
        environment.insert("WADAPI_ROOM", room);
        environment.insert("WADAPI_TRANSCRIPT", folder.file("transcript.txt"));
        environment.insert("WADAPI_OUTBOX", folder.file("outbox.txt"));
        // The winners database goes to its default place, inside the test's folder.
        environment.insert("XDG_DATA_HOME", folder.path());
        process.setProcessEnvironment(environment);
        process.start(QUORVANE_RUNTIME_DIR "/quorvane-host", arguments);
    }
    ~HostProgram() {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished();
    }

    QString outbox() const { return windows1252::decode(folder.readBytes("outbox.txt")); }
    // The outbox's messages to target, in order.
    QStringList sentTo(const QString& target) const {
        QStringList texts;
        for (const QString& line : outbox().split("\r\n", Qt::SkipEmptyParts))
            if (line.startsWith(target + '\t')) texts.append(line.sliced(target.size() + 1));
        return texts;
    }
    void say(const QStringList& lines) {
        QFile transcript(folder.file("transcript.txt"));
        ASSERT_TRUE(transcript.open(QIODevice::Append));
        transcript.write(windows1252::encode(lines.join("\r\n") + "\r\n"));
    }
    bool waitFor(const std::function<bool()>& condition) const {
        const QDeadlineTimer deadline(Patience);
        while (!condition()) {
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning) return false;
            QThread::msleep(10);
        }
        return true;
    }

    TempFolder folder;
    QProcess process;
};

// The number texts of the calls in the channel so far: " B - 7 " is "07".
QStringList calledNumbers(const QStringList& channel) {
    static const QRegularExpression call("^ [BINGO] - (\\d\\d|\\d )$");
    QStringList numbers;
    for (const QString& text : channel)
        if (const auto match = call.match(text); match.hasMatch())
            numbers.append(match.captured(1).trimmed().rightJustified(2, u'0'));
    return numbers;
}

const QStringList Arguments = {"--server", "irc://127.0.0.1:6667/#bingo", "--nick", "Caller",
                               "--game",   "1 Line",                     "--pace", "0.05"};

// The calls of the game in progress: those after the last announcement.
QStringList callsOfThisGame(const QStringList& channel) {
    return calledNumbers(channel.mid(channel.lastIndexOf("*** Starting New Game ***")));
}

TEST(HostProgram, RunsAGameJudgesTheClaimsAndAnnouncesTheWinner) {
    HostProgram host(Arguments);
    ASSERT_TRUE(host.waitFor([&] { return calledNumbers(host.sentTo("#bingo")).size() >= 4; }))
        << host.process.readAllStandardError().toStdString();
    EXPECT_EQ(host.sentTo("#bingo").mid(0, 2), (QStringList{"*** Starting New Game ***", "This game: 1 Line"}));

    // Registered once the calls have begun; judged in the next game, where
    // the test knows every call that can complete it.
    host.say({"ESP from bob: *** BINGO ***", "sunny: good luck all",
              "ESP from alice: " + registrationOf(standardCard())});
    ASSERT_TRUE(host.waitFor([&] { return host.sentTo("#bingo").count("*** Starting New Game ***") == 2; }))
        << host.process.readAllStandardError().toStdString();
    const HostedGame oneLine = *GameCatalogue().find("1 Line");
    const CardNumbers card = standardCard();
    ASSERT_TRUE(host.waitFor([&] {
        return CheckClaim(oneLine, &card, callsOfThisGame(host.sentTo("#bingo"))).verdict == ClaimVerdict::Complete;
    }));
    host.say({"ESP from alice: *** BINGO ***"});

    ASSERT_TRUE(host.waitFor([&] { return host.sentTo("#bingo").contains("We have a winner: alice"); }))
        << host.process.readAllStandardError().toStdString();
    EXPECT_EQ(host.sentTo("alice"), QStringList{replies::cardRegistered()});
    ASSERT_EQ(host.sentTo("bob").size(), 1);
    EXPECT_TRUE(host.sentTo("bob").first().contains("no card registered"));
    EXPECT_EQ(host.sentTo("sunny"), QStringList());

    auto book = WinnerDatabase::open(host.folder.file("quorvane-host/winners.sqlite"));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<WinnerDatabase>>(book));
    EXPECT_TRUE(std::get<std::unique_ptr<WinnerDatabase>>(book)->winnersSummary().contains("alice (1)"));
}

class HostProgramStop : public ::testing::TestWithParam<int> {};

TEST_P(HostProgramStop, EndsCleanlyOnTheSignal) {
    HostProgram host(Arguments);
    ASSERT_TRUE(host.waitFor([&] { return !host.sentTo("#bingo").isEmpty(); }));

    ::kill(static_cast<pid_t>(host.process.processId()), GetParam());

    ASSERT_TRUE(host.process.waitForFinished(20000));
    EXPECT_EQ(host.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.process.exitCode(), 0);
    EXPECT_TRUE(host.process.readAllStandardError().contains("stopping on"));
}

INSTANTIATE_TEST_SUITE_P(Signals, HostProgramStop, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "Interrupt" : "Terminate"; });

struct RefusalCase {
    const char* name;
    QStringList arguments;
    const char* room;
    int exitCode;
    const char* message;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class HostProgramRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HostProgramRefusal, SaysWhyAndEndsWithAnError) {
    HostProgram host(GetParam().arguments, GetParam().room);

    ASSERT_TRUE(host.process.waitForFinished(20000));
    EXPECT_EQ(host.process.exitCode(), GetParam().exitCode);
    EXPECT_TRUE(host.process.readAllStandardError().contains(GetParam().message));
    EXPECT_EQ(host.outbox(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Starts, HostProgramRefusal,
    ::testing::Values(RefusalCase{"BadCommandLine", {"--nick", "Caller"}, "file", 2, "--server is required"},
                      RefusalCase{"ChatLinkDown", Arguments, "nosuchroom", 1, "chat link did not start"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
