/*
 * Builds the library's irc room the way the program uses it: a ChatLink over a WadapiLibrary
 * loaded from QUORVANE_RUNTIME_DIR, set up only through WADAPI_* environment variables.
 * LibrarySettings unsets every known setting when it is built and again when it goes, and points
 * XDG_CONFIG_HOME at a fresh temporary folder, so one test's values and a user's own settings file
 * stay out of the next test. lines() makes one fetch and decodes it from Windows-1252, and
 * waitForLine polls lines() until the wanted line shows.
 */
#include "IrcRoomUnderTest.h"

#include "LoopbackSocket.h"
#include "textio/Windows1252.h"

#include <thread>

namespace {

// clear() unsets only the names listed here, so a setting that a test sets but that is missing
// from this list would carry over into later tests.
constexpr const char* SettingNames[] = {
    "WADAPI_ROOM",     "WADAPI_TRANSCRIPT",   "WADAPI_OUTBOX",      "WADAPI_PACE",      "WADAPI_ECHO",
    "WADAPI_INIT_RESULT", "WADAPI_STATUS_SCRIPT", "WADAPI_IRC_URL", "WADAPI_IRC_NICK",
    "WADAPI_IRC_PASSWORD", "WADAPI_IRC_CA_FILE", "WADAPI_IRC_BURST",  "WADAPI_IRC_RATE",
    "WADAPI_IRC_ALT_NICK", "WADAPI_IRC_SASL_PASSWORD", "WADAPI_IRC_ALLOW_PLAIN_PASSWORD", "WADAPI_IRC_PINNED_CERT"};

}  // namespace

LibrarySettings::LibrarySettings() {
    // Clearing comes first, so even a variable left in the shell's environment cannot reach the
    // room.
    clear();
    qputenv("XDG_CONFIG_HOME", configHome_.path().toLocal8Bit());
}

LibrarySettings::~LibrarySettings() {
    clear();
    qunsetenv("XDG_CONFIG_HOME");
}

void LibrarySettings::clear() {
    for (const char* name : SettingNames) qunsetenv(name);
}

IrcRoomUnderTest::IrcRoomUnderTest(const QByteArray& url, const QByteArray& nick)
    : link_(std::make_unique<ChatLink>(std::make_unique<WadapiLibrary>(QUORVANE_RUNTIME_DIR))) {
    // Only the three settings every room needs are set here; tests add others, such as
    // WADAPI_IRC_RATE or WADAPI_IRC_PASSWORD, between construction and start().
    settings.set("WADAPI_ROOM", "irc");
    settings.set("WADAPI_IRC_URL", url);
    settings.set("WADAPI_IRC_NICK", nick);
}

IrcRoomUnderTest::~IrcRoomUnderTest() { stop(); }

bool IrcRoomUnderTest::start() { return link_->start(); }

void IrcRoomUnderTest::stop() { link_->stop(); }

QStringList IrcRoomUnderTest::lines() {
    // The transcript is emptied first, so it holds only what this one fetch wrote.
    link_->ClearTranscript();
    link_->FetchAllText();
    const QString text = windows1252::decode(link_->Transcript());
    // QString::split on an empty string gives one empty element, so an empty fetch is mapped to an
    // empty list instead.
    return text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
}

bool IrcRoomUnderTest::waitForLine(const QString& line) {
    const auto deadline = loopback::Clock::now() + loopback::Patience;
    while (loopback::Clock::now() < deadline) {
        if (lines().contains(line)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

QByteArray ircUrl(std::uint16_t port, const char* channel) {
    return "irc://127.0.0.1:" + QByteArray::number(port) + "/" + channel;
}
