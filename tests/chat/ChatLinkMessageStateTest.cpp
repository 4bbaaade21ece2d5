// Whether a message has left for the chat room, and the passwords handed to
// the library, as the chat link passes them between the program and a
// library that offers the optional operations, or one that does not.

#include "chat/ChatLink.h"
#include "support/FakeChat.h"

#include <gtest/gtest.h>

namespace {

using State = ChatLink::MessageState;

TEST(ChatLinkMessageState, FollowsTheLibraryFromWaitingToWritten) {
    FakeChatRoom room;
    room.offersMessageStates = true;
    ChatLink link(std::make_unique<FakeChatLibrary>(room));
    ASSERT_TRUE(link.start());

    ASSERT_EQ(link.SendToUser("Caller", "*** BINGO ***"), LinkStatus::Done);
    ASSERT_EQ(link.lastMessageId(), 1);
    EXPECT_EQ(link.messageState(1), State::Waiting);
    room.messageStates[1] = ChatLibrary::MessageWritten;
    EXPECT_EQ(link.messageState(1), State::Written);
    EXPECT_EQ(link.messageState(7), State::Dropped);

    // A send the library refused names no message: an earlier id must not
    // be taken for it.
    room.sendStatus = "-1";
    EXPECT_NE(link.SendToUser("Caller", "*** BINGO ***"), LinkStatus::Done);
    EXPECT_EQ(link.lastMessageId(), std::nullopt);
}

TEST(ChatLinkMessageState, ALibraryWithoutTheOperationsDeliversAtOnceAndTakesNoPassword) {
    FakeChatRoom room;
    ChatLink link(std::make_unique<FakeChatLibrary>(room));
    ASSERT_TRUE(link.start());
    ASSERT_EQ(link.SendToUser("Caller", "*** BINGO ***"), LinkStatus::Done);
    EXPECT_EQ(link.lastMessageId(), std::nullopt);
    EXPECT_FALSE(link.setPassword(ChatLink::PasswordKind::Server, "secret"));
}

TEST(ChatLinkPassword, ReachesTheLibraryAsUtf8ByKind) {
    FakeChatRoom room;
    room.offersPasswords = true;
    ChatLink link(std::make_unique<FakeChatLibrary>(room));
    EXPECT_TRUE(link.setPassword(ChatLink::PasswordKind::Server, QStringLiteral("bouncer")));
    EXPECT_TRUE(link.setPassword(ChatLink::PasswordKind::Account, QStringLiteral("gr\u00fcn")));
    EXPECT_EQ(room.passwords.value(ChatLibrary::ServerPassword), "bouncer");
    EXPECT_EQ(room.passwords.value(ChatLibrary::AccountPassword), "gr\xC3\xBCn");
}

}  // namespace
