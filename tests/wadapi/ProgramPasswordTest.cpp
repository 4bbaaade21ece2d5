// Passwords the program hands the library (from the desktop's secret
// store): they reach the server as PASS and SASL PLAIN, a variable set in
// the environment wins over them, they win over the settings file, and they
// are never written anywhere.

#include "IrcRoomUnderTest.h"
#include "LoopbackSocket.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <optional>
#include <string>

namespace {

using PasswordKind = ChatLink::PasswordKind;

// A scripted server on loopback and the room logging in to it.
class ScriptedLogin : public ::testing::Test {
protected:
    loopback::Listener server;
    IrcRoomUnderTest room{ircUrl(server.port()), "player"};
    std::optional<loopback::Connection> connection;

    ~ScriptedLogin() override {
        // The library keeps them for the life of the process.
        room.link().setPassword(PasswordKind::Server, {});
        room.link().setPassword(PasswordKind::Account, {});
    }

    void connect() {
        ASSERT_TRUE(room.start());
        connection.emplace(loopback::Connection::adopt(server.accept(loopback::Clock::now() + loopback::Patience)));
        ASSERT_TRUE(connection->isOpen());
    }

    // The lines the room sent until one starting with `front` (that one
    // included); all of them if it never comes.
    std::vector<std::string> linesUntil(std::string_view front) {
        std::vector<std::string> lines;
        const auto deadline = loopback::Clock::now() + loopback::Patience;
        while (const auto line = connection->readLine(deadline)) {
            lines.push_back(*line);
            if (line->starts_with(front)) break;
        }
        return lines;
    }

    void writeSettingsFile(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(room.settings.userConfigFolder()));
        QFile file(room.settings.userConfigFolder() + "/wadapi.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        file.write(text);
    }
};

struct PrecedenceCase {
    const char* name;
    const char* environment;  // WADAPI_IRC_PASSWORD, or nullptr
    const char* program;      // handed over by the program, or nullptr
    const char* file;         // in wadapi.conf, or nullptr
    const char* sent;         // what PASS carries
};

void PrintTo(const PrecedenceCase& c, std::ostream* out) { *out << c.name; }

class PasswordPrecedence : public ScriptedLogin, public ::testing::WithParamInterface<PrecedenceCase> {};

TEST_P(PasswordPrecedence, EnvironmentThenProgramThenFile) {
    const PrecedenceCase& c = GetParam();
    if (c.environment) room.settings.set("WADAPI_IRC_PASSWORD", c.environment);
    if (c.file) writeSettingsFile(QByteArray("WADAPI_IRC_PASSWORD = ") + c.file + "\n");
    // Handed over, then taken back, when the row has none.
    room.link().setPassword(PasswordKind::Server, "from-the-program");
    if (!c.program) room.link().setPassword(PasswordKind::Server, {});
    connect();

    EXPECT_EQ(linesUntil("PASS").back(), std::string("PASS ") + c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordPrecedence,
    ::testing::Values(PrecedenceCase{"ProgramAlone", nullptr, "from-the-program", nullptr, "from-the-program"},
                      PrecedenceCase{"EnvironmentWins", "from-the-environment", "from-the-program", "from-the-file",
                                     "from-the-environment"},
                      PrecedenceCase{"ProgramWinsOverTheFile", nullptr, "from-the-program", "from-the-file",
                                     "from-the-program"},
                      PrecedenceCase{"ClearedGivesWayToTheFile", nullptr, nullptr, "from-the-file", "from-the-file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedLogin, AccountPasswordGoesBySaslPlainAndIntoNoFile) {
    const QByteArray password = "s3cret-account";
    ASSERT_TRUE(room.link().setPassword(PasswordKind::Account, QString::fromUtf8(password)));
    connect();

    ASSERT_EQ(linesUntil("CAP LS").back(), "CAP LS 302");
    connection->write(":srv CAP * LS :sasl\r\n");
    ASSERT_EQ(linesUntil("CAP REQ").back(), "CAP REQ sasl");
    connection->write(":srv CAP player ACK :sasl\r\n");
    ASSERT_EQ(linesUntil("AUTHENTICATE").back(), "AUTHENTICATE PLAIN");
    connection->write("AUTHENTICATE +\r\n");

    const QByteArray plain = QByteArray("player") + '\0' + "player" + '\0' + password;
    EXPECT_EQ(linesUntil("AUTHENTICATE").back(), "AUTHENTICATE " + plain.toBase64().toStdString());
    room.stop();
    QDirIterator files(room.settings.userConfigFolder() + "/..", QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(file.readAll().contains(password)) << file.fileName().toStdString();
    }
}

}  // namespace
