// The real quorvane-host as a user starts it: it refuses a command line or
// settings it cannot keep, saying why, and ends cleanly on SIGINT or SIGTERM
// while it tries to reach its server. Its games on a real server are tested
// in tests/whole.

#include "support/TempFolder.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QByteArray>
#include <QProcess>

#include <csignal>

namespace {

class HostProgram {
public:
    explicit HostProgram(const QStringList& arguments, const QStringList& settings = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys())
            if (name.startsWith("WADAPI_")) environment.remove(name);
        // No settings file of the user running the tests.
        environment.insert("XDG_CONFIG_HOME", folder.file("config"));
        // The winners database goes to its default place, inside the test's folder.
        environment.insert("XDG_DATA_HOME", folder.path());
        for (const QString& setting : settings) environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        process.setProcessEnvironment(environment);
        process.start(QUORVANE_RUNTIME_DIR "/quorvane-host", arguments);
    }
    ~HostProgram() {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished();
    }

    TempFolder folder;
    QProcess process;
};

// A server nobody listens on: the host keeps trying to reach it.
const QStringList Arguments = {"--server", "irc://127.0.0.1:1/#bingo", "--nick", "Caller",
                               "--game",   "1 Line",                  "--pace", "2"};

class HostProgramStop : public ::testing::TestWithParam<int> {};

TEST_P(HostProgramStop, EndsCleanlyOnTheSignal) {
    HostProgram host(Arguments);
    // Its log says it is up and trying the server.
    host.process.setReadChannel(QProcess::StandardError);
    ASSERT_TRUE(host.process.waitForReadyRead(20000));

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
    QStringList settings;
    int exitCode;
    const char* message;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class HostProgramRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(HostProgramRefusal, SaysWhyAndEndsWithAnError) {
    HostProgram host(GetParam().arguments, GetParam().settings);

    ASSERT_TRUE(host.process.waitForFinished(20000));
    EXPECT_EQ(host.process.exitCode(), GetParam().exitCode);
    const QByteArray said = host.process.readAllStandardError();
    EXPECT_TRUE(said.contains(GetParam().message)) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Starts, HostProgramRefusal,
    ::testing::Values(RefusalCase{"BadCommandLine", {"--nick", "Caller"}, {}, 2, "--server is required"},
                      RefusalCase{"PaceFasterThanFloodControl",
                                  QStringList(Arguments.mid(0, 6)) << "--pace" << "1",
                                  {},
                                  2,
                                  "the fastest pace that works is 2"},
                      RefusalCase{"BadLibrarySetting", Arguments, {"WADAPI_IRC_RATE=fast"}, 2, "WADAPI_IRC_RATE"},
                      RefusalCase{"UnreadableCertificates", Arguments, {"WADAPI_IRC_CA_FILE=/nonexistent/ca.pem"}, 1,
                                  "IRC link did not start"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
