// What the chat pane's input line makes of what the player typed.

#include "chat/ChatInput.h"

#include <gtest/gtest.h>

namespace {

using Kind = ChatInput::Kind;

struct InputCase {
    const char* name;
    QString typed;
    ChatInput expected;
};

// Prints the case name so gtest does not dump the ChatInput value.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class ChatInputReading : public ::testing::TestWithParam<InputCase> {};

// Blank input yields a default ChatInput. A doubled slash sends one literal slash. Command names
// match in any case. A command missing its text returns MissingText with the command in the last
// field, and any other command returns UnknownCommand.
const InputCase InputCases[] = {
    {"Blank", "   ", {}},
    {"PlainText", "good luck all", {Kind::Say, "", "good luck all", ""}},
    {"KeepsInnerBlanks", "a  b ", {Kind::Say, "", "a  b ", ""}},
    {"DoubleSlashSaysASlash", "//me is not a command", {Kind::Say, "", "/me is not a command", ""}},
    {"Action", "/me dances", {Kind::Action, "", "dances", ""}},
    {"ActionAnyCase", "/ME waves", {Kind::Action, "", "waves", ""}},
    {"ActionWithoutText", "/me ", {Kind::MissingText, "", "", "/me"}},
    {"Private", "/msg Caller hello there", {Kind::Private, "Caller", "hello there", ""}},
    {"PrivateWithoutText", "/msg Caller", {Kind::MissingText, "Caller", "", "/msg"}},
    {"PrivateWithoutNick", "/msg", {Kind::MissingText, "", "", "/msg"}},
    {"UnknownCommand", "/join #other", {Kind::UnknownCommand, "", "", "/join"}},
    {"QuitIsNotSent", "/quit bye", {Kind::UnknownCommand, "", "", "/quit"}},
    {"LoneSlash", "/", {Kind::UnknownCommand, "", "", "/"}},
};

TEST_P(ChatInputReading, ReadsWhatWasTyped) {
    EXPECT_EQ(ReadChatInput(GetParam().typed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Typed, ChatInputReading, ::testing::ValuesIn(InputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChatInputTest, AnActionGoesOutAsCtcpAction) {
    // A CTCP action wraps "ACTION" and the text in \x01 bytes.
    EXPECT_EQ(ActionMessage(QStringLiteral("dances")), QStringLiteral("\x01" "ACTION dances\x01"));
}

}  // namespace
