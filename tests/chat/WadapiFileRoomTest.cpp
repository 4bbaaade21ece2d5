// The library's file room as tests and scripts use it: the transcript file
// read afresh on every fetch, a missing file an empty room, a send that
// cannot be written a failure that is not retried.

#include "support/WadapiTestRoom.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

namespace {

TEST(WadapiFileRoom, LinesAppendedBetweenFetchesAreSeen) {
    WadapiFileRoom room;
    room.writeTranscript("Host: *** Starting New Game ***\r\n");
    ASSERT_TRUE(room.startLink());
    ASSERT_EQ(room.fetch(), "Host: *** Starting New Game ***");

    QFile transcript(room.folder.file("transcript.txt"));
    ASSERT_TRUE(transcript.open(QIODevice::Append));
    transcript.write("Host:  B - 7 \r\n");
    transcript.flush();

    EXPECT_EQ(room.fetch(), "Host: *** Starting New Game ***\r\nHost:  B - 7 ");
}

// A file time has the resolution of a clock tick, so a rewrite right after a
// read may leave size and time as they were; here both writes get one time.
void writeStamped(const WadapiFileRoom& room, const QByteArray& bytes, const QDateTime& time) {
    room.writeTranscript(bytes);
    QFile transcript(room.folder.file("transcript.txt"));
    ASSERT_TRUE(transcript.open(QIODevice::ReadWrite));
    ASSERT_TRUE(transcript.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST(WadapiFileRoom, ARewriteThatKeepsSizeAndFileTimeIsStillSeen) {
    WadapiFileRoom room;
    const QDateTime tick = QDateTime::currentDateTime();
    writeStamped(room, "Host:  B - 7 ", tick);
    ASSERT_TRUE(room.startLink());
    ASSERT_EQ(room.fetch(), "Host:  B - 7 ");

    writeStamped(room, "Host:  O - 70", tick);

    EXPECT_EQ(room.fetch(), "Host:  O - 70");
}

struct ShapeCase {
    const char* name;
    QByteArray transcript;
    QString chatText;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class WadapiFileRoomShape : public ::testing::TestWithParam<ShapeCase> {};

// The program reads lines joined by CR LF and ends the text at a NUL.
TEST_P(WadapiFileRoomShape, ReachesTheProgramAsCrLfLinesWithoutNul) {
    WadapiFileRoom room;
    room.writeTranscript(GetParam().transcript);
    ASSERT_TRUE(room.startLink());

    EXPECT_EQ(room.fetch(), GetParam().chatText);
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, WadapiFileRoomShape,
    ::testing::Values(
        ShapeCase{"LineFeedsOnly", "Host: *** Starting New Game ***\nHost:  B - 7 \nHost:  I - 17\n",
                  "Host: *** Starting New Game ***\r\nHost:  B - 7 \r\nHost:  I - 17"},
        ShapeCase{"Mixed", "Host:  B - 7 \r\nHost:  I - 17\nHost:  N - 40\r\n",
                  "Host:  B - 7 \r\nHost:  I - 17\r\nHost:  N - 40"},
        ShapeCase{"LeadingLineFeed", "\nHost:  B - 7 ", "\r\nHost:  B - 7 "},
        ShapeCase{"NulInALine", QByteArray("Ann: hi\0there\r\nHost:  O - 75", 28),
                  "Ann: hi there\r\nHost:  O - 75"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WadapiFileRoom, MissingTranscriptIsAnEmptyRoom) {
    WadapiFileRoom room;
    ASSERT_TRUE(room.startLink());

    EXPECT_EQ(room.fetch(), QString());
    EXPECT_EQ(room.link().DapiStatus(), "0");
    EXPECT_EQ(room.counts().fetches, 1);
}

TEST(WadapiFileRoom, RemovedTranscriptEmptiesTheRoom) {
    WadapiFileRoom room;
    room.writeTranscript("Host:  B - 7 ");
    ASSERT_TRUE(room.startLink());
    ASSERT_EQ(room.fetch(), "Host:  B - 7 ");

    QFile::remove(room.folder.file("transcript.txt"));

    EXPECT_EQ(room.fetch(), QString());
}

TEST(WadapiFileRoom, UnreadableTranscriptFailsWithoutRetrying) {
    WadapiFileRoom room;
    room.settings.set("WADAPI_TRANSCRIPT", room.folder.path().toLocal8Bit());  // a folder
    ASSERT_TRUE(room.startLink());

    EXPECT_EQ(room.fetch(), QString());
    EXPECT_EQ(room.link().DapiStatus(), "-1");
    EXPECT_EQ(room.counts().fetches, 1);
}

TEST(WadapiFileRoom, UnwritableOutboxFailsWithoutRetrying) {
    WadapiFileRoom room;
    room.settings.set("WADAPI_OUTBOX", room.folder.file("no-such-folder/outbox.txt").toLocal8Bit());
    ASSERT_TRUE(room.startLink());

    room.link().SendToUser("Host", "*** BINGO ***");

    EXPECT_EQ(room.link().DapiStatus(), "-1");
    EXPECT_EQ(room.counts().sends, 1);
}

// A run of busy statuses starts and ends with the flag file, whatever the
// game has reached: the link tries each operation MaxAttempts times and
// gives up, and the first fetch after the flag is gone reads the chat again.
TEST(WadapiFileRoom, BusyFlagMakesEveryOperationBusyWhileItExists) {
    WadapiFileRoom room;
    const QString flag = room.folder.file("busy");
    room.settings.set("WADAPI_BUSY_FLAG", flag.toLocal8Bit());
    room.writeTranscript("Host:  B - 7 ");
    ASSERT_TRUE(room.startLink());
    ASSERT_EQ(room.fetch(), "Host:  B - 7 ");

    QFile(flag).open(QIODevice::WriteOnly);
    const int fetchesBefore = room.counts().fetches;
    EXPECT_EQ(room.link().FetchAllText(), LinkStatus::StayedBusy);
    EXPECT_EQ(room.link().SendToUser("Host", "*** BINGO ***"), LinkStatus::StayedBusy);
    EXPECT_EQ(room.link().DapiStatus(), "6");
    EXPECT_EQ(room.counts().fetches - fetchesBefore, ChatLink::MaxAttempts);
    EXPECT_FALSE(QFile::exists(room.folder.file("outbox.txt")));

    QFile::remove(flag);
    room.writeTranscript("Host:  B - 7 \r\nHost:  O - 70");
    EXPECT_EQ(room.fetch(), "Host:  B - 7 \r\nHost:  O - 70");
}

}  // namespace
