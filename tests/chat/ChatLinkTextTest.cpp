// What the chat link makes of the chat text a library delivers: Windows-1252
// decoding, the cut at a NUL, the removal of trailing CR LF pairs; and what it
// sends through the real library, byte for byte, to the outbox.

#include "support/WadapiTestRoom.h"
#include "textio/Windows1252.h"

#include <gtest/gtest.h>


namespace {

// A chat library that delivers exactly the given bytes, NULs and lone line
// feeds included, which our own rooms never hand over.
class RawTextLibrary : public ChatLibrary {
public:
    explicit RawTextLibrary(QByteArray text) : text_(std::move(text)) {}

    std::int16_t InitDDE(const QByteArray&, DapiStatusCallback status, DapiMessageCallback,
                         DapiTextCallback text) override {
        status_ = status;
        textCallback_ = text;
        return 0;
    }
    void KillDDE() override {}
    void DapiRegister(const QByteArray&) override {}
    void DapiCommunicate(const QByteArray&, std::int16_t, const QByteArray&, const QByteArray&) override {}
    void DapiGetAllText(const QByteArray&) override {
        textCallback_(prefixed(text_).constData() + sizeof(std::int32_t));
        status_(prefixed("0").constData() + sizeof(std::int32_t));
    }

private:
    // Count, bytes, NUL; the returned array stays alive for the call.
    const QByteArray& prefixed(const QByteArray& bytes) {
        const auto count = static_cast<std::int32_t>(bytes.size());
        buffer_ = QByteArray(reinterpret_cast<const char*>(&count), sizeof count) + bytes;
        return buffer_;
    }

    QByteArray text_;
    QByteArray buffer_;
    DapiStatusCallback status_ = nullptr;
    DapiTextCallback textCallback_ = nullptr;
};

struct TextCase {
    const char* name;
    QByteArray delivered;
    QString transcript;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ChatLinkText : public ::testing::TestWithParam<TextCase> {};

const TextCase TextCases[] = {
    {"LinesStayJoinedByCrLf", "Host:  B - 7 \r\nHost:  G - 52", "Host:  B - 7 \r\nHost:  G - 52"},
    {"TwoTrailingCrLfPairsBothGo", "Host:  B - 7 \r\n\r\n", "Host:  B - 7 "},
    {"OnlyOneCrLfBecomesEmpty", "\r\n", ""},
    {"ALoneCarriageReturnStays", "Host:  G - 52\r", "Host:  G - 52\r"},
    {"ALoneLineFeedStays", "Host:  G - 52\n", "Host:  G - 52\n"},
    {"NulAtPositionSevenKeepsTwo", QByteArray("abcdef\0xyz", 10), "ab"},
    {"NulAtPositionSixKeepsOne", QByteArray("abcde\0xyz", 9), "a"},
    {"NulAtPositionFiveKeepsAll", QByteArray("abcd\0xyz", 8), QString::fromLatin1("abcd\0xyz", 8)},
    {"OnlyTheFirstNulCounts", QByteArray("abcdefg\0hijkl\0m", 15), "abc"},
    {"CrLfBeforeTheCutIsTrimmedToo", QByteArray("L1\r\nL2\r\nXXXX\0tail", 17), "L1\r\nL2"},
    {"Windows1252Decoded", "Host: B\xA1ngo \x80 caf\xE9", QString::fromUtf8("Host: B¡ngo € café")},
};

TEST_P(ChatLinkText, TranscriptIsTheDeliveredTextDecodedCutAndTrimmed) {
    ChatLink link(std::make_unique<RawTextLibrary>(GetParam().delivered));
    ASSERT_TRUE(link.start());

    link.FetchAllText();

    EXPECT_EQ(windows1252::decode(link.Transcript()), GetParam().transcript);
    EXPECT_EQ(link.DapiStatus(), "0");
}

INSTANTIATE_TEST_SUITE_P(Deliveries, ChatLinkText, ::testing::ValuesIn(TextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChatLinkSend, OutboxGetsEachMessageAsOneWindows1252LineAfterWhatWasThere) {
    WadapiFileRoom room;
    room.folder.writeBytes("outbox.txt", "earlier\t*** BINGO ***\r\n");
    ASSERT_TRUE(room.startLink());

    room.link().SendToUser(QString::fromUtf8("DemoHost"), QString::fromUtf8("B¡ngo 0311071401"));
    room.link().SendToUser(QString::fromUtf8("Zoë"), QString::fromUtf8("€ 5"));

    EXPECT_EQ(room.outbox(), QByteArray("earlier\t*** BINGO ***\r\n"
                                        "DemoHost\tB\xA1ngo 0311071401\r\n"
                                        "Zo\xEB\t\x80 5\r\n"));
}

TEST(ChatLinkSend, RegistrationRoundTripsThroughTheChatText) {
    WadapiFileRoom room;
    ASSERT_TRUE(room.startLink());
    const QString registration = QString::fromUtf8("B¡ngo 0311071401 €");

    room.link().SendToUser("DemoHost", registration);
    // The chat shows what was sent, as a chat client would.
    room.writeTranscript("ESP to DemoHost: " + room.outbox().split('\t').at(1));

    EXPECT_EQ(room.fetch(), "ESP to DemoHost: " + registration);
}

}  // namespace
