// The retry rule over the real chat library, driven by WADAPI_STATUS_SCRIPT:
// which statuses repeat an operation, when DapiRegister comes in between, and
// the bound that keeps a library answering "busy" for ever from freezing the
// window.

#include "support/WadapiTestRoom.h"
#include "textio/Windows1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

namespace {

struct RetryCase {
    const char* name;
    QByteArray script;  // statuses of the library's operations, in turn; then "0"
    int attempts;
    int registrations;
    bool textArrives;
    LinkStatus status;  // how the operation ends for its caller
};

void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.name; }

class ChatLinkRetry : public ::testing::TestWithParam<RetryCase> {};

// With "10" the library's next status belongs to DapiRegister, so the script
// runs attempt, register, attempt.
const RetryCase RetryCases[] = {
    {"SuccessEndsAtOnce", "", 1, 0, true, LinkStatus::Done},
    {"BusyIsTriedAgain", "6", 2, 0, true, LinkStatus::Done},
    {"BusyThenLinkDownStops", "6,-1", 2, 0, false, LinkStatus::Refused},
    {"EmptyStatusStops", ",6", 1, 0, false, LinkStatus::Done},
    {"LinkDownStops", "-1", 1, 0, false, LinkStatus::Refused},
    {"RegisterAgainThenSuccess", "10,0", 2, 1, true, LinkStatus::Done},
    {"RegisterStatusDoesNotEndTheOperation", "10,-1", 2, 1, true, LinkStatus::Done},
    {"UnknownStatusesAreTriedAgain", "42,busy,7", 4, 0, true, LinkStatus::Done},
};

TEST_P(ChatLinkRetry, FetchAllTextFollowsTheStatuses) {
    WadapiFileRoom room;
    room.writeTranscript("Host:  B - 7 ");
    room.settings.set("WADAPI_STATUS_SCRIPT", GetParam().script);
    ASSERT_TRUE(room.startLink());

    room.link().ClearTranscript();
    EXPECT_EQ(room.link().FetchAllText(), GetParam().status);
    const QString text = windows1252::decode(room.link().Transcript());

    EXPECT_EQ(room.counts().fetches, GetParam().attempts);
    EXPECT_EQ(room.counts().registrations, GetParam().registrations);
    EXPECT_EQ(text, GetParam().textArrives ? QString("Host:  B - 7 ") : QString());
}

TEST_P(ChatLinkRetry, SendToUserFollowsTheStatusesAndSendsOnce) {
    WadapiFileRoom room;
    room.settings.set("WADAPI_STATUS_SCRIPT", GetParam().script);
    ASSERT_TRUE(room.startLink());

    EXPECT_EQ(room.link().SendToUser("Host", "*** BINGO ***"), GetParam().status);

    EXPECT_EQ(room.counts().sends, GetParam().attempts);
    EXPECT_EQ(room.counts().registrations, GetParam().registrations);
    EXPECT_EQ(room.outbox(), GetParam().textArrives ? QByteArray("Host\t*** BINGO ***\r\n") : QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Statuses, ChatLinkRetry, ::testing::ValuesIn(RetryCases),
                         [](const auto& info) { return std::string(info.param.name); });

QByteArray repeated(const char* status, int count) {
    QStringList statuses;
    for (int i = 0; i < count; ++i) statuses << status;
    return statuses.join(',').toLatin1();
}

TEST(ChatLinkRetryBound, EndlessBusyGivesUpAfterMaxAttemptsAndTheLinkStaysUsable) {
    WadapiFileRoom room;
    room.writeTranscript("Host:  O - 70");
    room.settings.set("WADAPI_STATUS_SCRIPT", repeated("6", ChatLink::MaxAttempts + 5));
    ASSERT_TRUE(room.startLink());

    room.link().ClearTranscript();
    EXPECT_EQ(room.link().FetchAllText(), LinkStatus::StayedBusy);
    EXPECT_TRUE(room.link().Transcript().isEmpty());
    EXPECT_EQ(room.counts().fetches, ChatLink::MaxAttempts);

    // The five busy answers left in the script, then success.
    EXPECT_EQ(room.fetch(), QString("Host:  O - 70"));
    EXPECT_EQ(room.counts().fetches, ChatLink::MaxAttempts + 6);
}

TEST(ChatLinkRetryBound, EndlessRegisterRequestsRegisterOnlyBeforeAnotherAttempt) {
    WadapiFileRoom room;
    room.settings.set("WADAPI_STATUS_SCRIPT", repeated("10", 2 * ChatLink::MaxAttempts));
    ASSERT_TRUE(room.startLink());

    EXPECT_EQ(room.link().SendToUser("Host", "*** JACKPOT ***"), LinkStatus::StayedBusy);

    EXPECT_EQ(room.counts().sends, ChatLink::MaxAttempts);
    EXPECT_EQ(room.counts().registrations, ChatLink::MaxAttempts - 1);
    EXPECT_EQ(room.outbox(), QByteArray());
}

// A send the library could not carry out is told to the caller; the same
// link sends again once the cause is gone.
TEST(ChatLinkSendStatus, AnOutboxThatCannotBeWrittenIsRefusedUntilItCanBe) {
    WadapiFileRoom room;
    room.settings.set("WADAPI_OUTBOX", room.folder.file("missing/outbox.txt").toLocal8Bit());
    ASSERT_TRUE(room.startLink());

    EXPECT_EQ(room.link().SendToUser("Host", "*** BINGO ***"), LinkStatus::Refused);
    EXPECT_EQ(room.link().DapiStatus(), "-1");

    ASSERT_TRUE(QDir(room.folder.path()).mkdir("missing"));
    EXPECT_EQ(room.link().SendToUser("Host", "*** BINGO ***"), LinkStatus::Done);
    EXPECT_EQ(room.folder.readBytes("missing/outbox.txt"), QByteArray("Host\t*** BINGO ***\r\n"));
}

}  // namespace
