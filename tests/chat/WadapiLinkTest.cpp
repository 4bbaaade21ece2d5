// Bringing the link up and down through the real library: InitDDE's answer,
// KillDDE twice, operations while the link is down, and the strings the
// callbacks receive.

#include "support/WadapiTestRoom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// With WADAPI_INIT_RESULT set to 3, start fails. The fetch after it still reaches the counter
// once, but it yields an empty string, and no status replaces "-1".
TEST(WadapiLink, InitResultSettingMakesStartFailAndLeavesTheLinkDown) {
    WadapiFileRoom room;
    room.writeTranscript("Host:  B - 7 ");
    room.settings.set("WADAPI_INIT_RESULT", "3");

    EXPECT_FALSE(room.startLink());
    EXPECT_EQ(room.fetch(), QString());
    EXPECT_EQ(room.link().DapiStatus(), "-1");
    EXPECT_EQ(room.counts().fetches, 1);
}

TEST(WadapiLink, UnknownRoomMakesStartFail) {
    WadapiFileRoom room;
    room.settings.set("WADAPI_ROOM", "mars");

    EXPECT_FALSE(room.startLink());
}

// The earlier Done fetch filled the transcript, and the fetch after the stops does not clear it.
// The counters show that both calls were made (two fetches, one send), yet nothing reaches the
// outbox.
TEST(WadapiLink, StopTwiceIsHarmlessAndOperationsAfterwardsDoNothing) {
    WadapiFileRoom room;
    room.writeTranscript("Host:  B - 7 ");
    ASSERT_TRUE(room.startLink());
    ASSERT_EQ(room.link().FetchAllText(), LinkStatus::Done);

    room.link().stop();
    room.link().stop();
    EXPECT_EQ(room.link().FetchAllText(), LinkStatus::NotStarted);
    EXPECT_EQ(room.link().SendToUser("Host", "*** BINGO ***"), LinkStatus::NotStarted);

    EXPECT_EQ(room.link().Transcript(), "Host:  B - 7 ") << "a fetch that failed keeps the text";
    EXPECT_EQ(room.link().DapiStatus(), "-1");
    EXPECT_EQ(room.counts().fetches, 2);
    EXPECT_EQ(room.counts().sends, 1);
    EXPECT_EQ(room.outbox(), QByteArray());
}

// start() after stop() reads WADAPI_TRANSCRIPT again, so pointing it at another file changes what
// the next fetch returns.
TEST(WadapiLink, StartAgainReadsTheSettingsAgain) {
    WadapiFileRoom room;
    room.writeTranscript("first");
    ASSERT_TRUE(room.startLink());
    ASSERT_EQ(room.fetch(), "first");
    room.link().stop();

    room.folder.writeBytes("other.txt", "second");
    room.settings.set("WADAPI_TRANSCRIPT", room.folder.file("other.txt").toLocal8Bit());
    ASSERT_TRUE(room.link().start());

    EXPECT_EQ(room.fetch(), "second");
}

// Two links use the same library. Destroying the one started first must not bring down the link
// started after it, as the fetch and status "0" afterwards show.
TEST(WadapiLink, DestroyingAReplacedLinkLeavesTheNewerOneUp) {
    WadapiFileRoom room;
    room.writeTranscript("Host:  B - 7 ");
    auto replaced = std::make_unique<ChatLink>(std::make_unique<WadapiLibrary>(QUORVANE_RUNTIME_DIR));
    ASSERT_TRUE(replaced->start());
    ASSERT_TRUE(room.startLink());

    replaced.reset();

    EXPECT_EQ(room.fetch(), "Host:  B - 7 ");
    EXPECT_EQ(room.link().DapiStatus(), "0");
}

TEST(WadapiLibrary, MissingLibraryIsReportedAndCannotStart) {
    TempFolder emptyFolder;
    auto library = std::make_unique<WadapiLibrary>(emptyFolder.path());
    // The reference is taken before the pointer moves into the link, so the library stays
    // inspectable while the link owns it.
    const WadapiLibrary& loaded = *library;
    ChatLink link(std::move(library));

    EXPECT_FALSE(loaded.isLoaded());
    EXPECT_TRUE(loaded.errorString().contains(emptyFolder.path())) << loaded.errorString().toStdString();
    EXPECT_FALSE(link.start());
    // A library that is not there answers nothing: neither is taken for success.
    EXPECT_EQ(link.FetchAllText(), LinkStatus::NotStarted);
    EXPECT_EQ(link.SendToUser("Host", "*** BINGO ***"), LinkStatus::NotStarted);
    link.stop();
    EXPECT_TRUE(link.Transcript().isEmpty());
}

// What the callbacks receive, straight from the library.
std::vector<QByteArray> received;

// Reads the 32-bit count stored in the bytes just before text and requires the byte at text[count]
// to be NUL. For "Host", count 4 must be followed by NUL at text[4]. A negative count or a missing
// NUL gives "<malformed>", which then fails the list comparison.
QByteArray lengthPrefixedWithNul(const char* text) {
    std::int32_t count = -1;
    std::memcpy(&count, text - sizeof count, sizeof count);
    if (count < 0 || text[count] != '\0') return "<malformed>";
    return QByteArray(text, count);
}

// Each callback appends in call order, so the expected list checks both the order and the number
// of calls.
extern "C" void recordString(const char* text) { received.push_back(lengthPrefixedWithNul(text)); }
// Joins the target, the command number and the text with single spaces, e.g. "Host 2 ..." for
// command 2 sent to Host.
extern "C" void recordMessage(const char* target, std::int16_t command, const char* text) {
    received.push_back(lengthPrefixedWithNul(target) + ' ' + QByteArray::number(command) + ' ' +
                       lengthPrefixedWithNul(text));
}

TEST(WadapiLibrary, CallbacksGetLengthPrefixedStringsEndedByNulInsideTheCall) {
    WadapiFileRoom room;
    room.writeTranscript("Host: hi there\r\n");
    WadapiLibrary library(QUORVANE_RUNTIME_DIR);
    ASSERT_TRUE(library.isLoaded()) << library.errorString().toStdString();
    received.clear();

    // The same recordString serves as both string callbacks, so statuses and fetched text land in
    // one list.
    ASSERT_EQ(library.InitDDE("Quorvane", &recordString, &recordMessage, &recordString), 0);
    library.DapiGetAllText("Quorvane");
    library.DapiCommunicate("Quorvane", 2, "Host", "B\xA1ngo 01");
    library.KillDDE();

    const std::vector<QByteArray> expected = {
        "0",                                        // InitDDE
        "Host: hi there\r\n", "0",                  // DapiGetAllText: the text, then the status
        "Host 2 B\xA1ngo 01", "0",                  // DapiCommunicate: the message sent, the status
        "0"};                                       // KillDDE
    EXPECT_EQ(received, expected);
}

}  // namespace
