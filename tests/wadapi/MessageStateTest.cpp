// What the library says became of a message: rooms without a network
// deliver at once, a refused message gets no id, and only the latest ids
// are kept. (The irc room's waiting, written and dropped messages are
// followed against a real server in IrcRoomServerTest.)

#include "IrcRoomUnderTest.h"
#include "MessageStates.h"

#include <gtest/gtest.h>

#include <QLibrary>
#include <QTemporaryDir>

namespace {

using MessageState = ChatLink::MessageState;

// The optional export, resolved as a program that knows of it would.
std::int64_t lastMessage() {
    QLibrary library(QUORVANE_RUNTIME_DIR "/wadapi");
    using LastMessage = std::int64_t (*)();
    const auto function = reinterpret_cast<LastMessage>(library.resolve("WadapiLastMessage"));
    return function ? function() : -2;
}

struct RoomCase {
    const char* room;
    const char* outbox;  // file room: where sent messages go, under a fresh folder
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.room; }

class RoomWithoutNetwork : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomWithoutNetwork, WritesEachMessageAtOnceAndGivesNoIdToOneRefused) {
    QTemporaryDir folder;
    IrcRoomUnderTest room("", "");
    room.settings.set("WADAPI_ROOM", GetParam().room);
    room.settings.set("WADAPI_OUTBOX", folder.filePath(GetParam().outbox).toLocal8Bit());
    ASSERT_TRUE(room.start());

    ASSERT_EQ(room.link().SendToUser("Caller", "*** BINGO ***"), LinkStatus::Done);
    const auto first = room.link().lastMessageId();
    ASSERT_EQ(room.link().SendToUser("Caller", "a second message"), LinkStatus::Done);
    const auto second = room.link().lastMessageId();

    ASSERT_TRUE(first && second);
    EXPECT_GT(*second, *first);
    EXPECT_EQ(room.link().messageState(*first), MessageState::Written);
    EXPECT_EQ(room.link().messageState(*second), MessageState::Written);
    EXPECT_EQ(room.link().messageState(*second + 1), MessageState::Dropped);  // never given
    room.link().CommunicateWithRetry(99, "Caller", "an unknown command");
    EXPECT_EQ(lastMessage(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWithoutNetwork,
                         ::testing::Values(RoomCase{"demo", "unused.txt"}, RoomCase{"file", "outbox.txt"}));

TEST(MessageStates, KeepsTheLatestIdsAndAnswersOlderOnesAsDropped) {
    wadapi::MessageStates states;
    const std::uint64_t oldest = states.open();
    states.settle(oldest, true);
    for (std::size_t i = 1; i < wadapi::MessageStates::Kept; ++i) states.settle(states.open(), true);
    EXPECT_EQ(states.state(oldest), wadapi::MessageStates::State::Written);

    const std::uint64_t newest = states.open();

    EXPECT_EQ(states.state(oldest), wadapi::MessageStates::State::Dropped);
    EXPECT_EQ(states.state(oldest + 1), wadapi::MessageStates::State::Written);
    EXPECT_EQ(states.state(newest), wadapi::MessageStates::State::Waiting);
    states.settle(newest, false);
    states.settle(newest, true);  // a settled message stays as it is
    EXPECT_EQ(states.state(newest), wadapi::MessageStates::State::Dropped);
}

}  // namespace
