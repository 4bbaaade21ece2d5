// A digest read on from a shorter text must equal the digest of the whole
// text read afresh, however the text grew at its end.

#include "chat/TranscriptDigest.h"
#include "chat/TranscriptScan.h"

#include <gtest/gtest.h>

namespace {

struct GrowthCase {
    const char* name;
    QByteArray before;
    QByteArray added;
};

void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }

void ExpectSameDigest(const TranscriptDigest& got, const TranscriptDigest& want) {
    EXPECT_EQ(got.hasLines, want.hasLines);
    EXPECT_EQ(got.stopOffset, want.stopOffset);
    EXPECT_EQ(got.announcers, want.announcers);
    EXPECT_EQ(got.calls, want.calls);
}

class DigestGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(DigestGrowth, ReadingOnEqualsReadingAfresh) {
    const QByteArray before = GetParam().before;
    const QByteArray after = before + GetParam().added;
    const TranscriptDigest fresh = DigestTranscript(after, 0);

    ExpectSameDigest(ContinueDigest(DigestTranscript(before, 0), after), fresh);

    // Through the cache, as polls see a growing chat.
    TranscriptDigestCache cache;
    const quint64 lineage = ChatText::newLineage();
    cache.digestOf({before, lineage}, 0);
    ExpectSameDigest(cache.digestOf({after, lineage}, 0), fresh);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DigestGrowth,
    ::testing::Values(
        GrowthCase{"LinesAdded", "Host:  B - 7 \r\nAnn: hi", "\r\nHost:  G - 52\r\nHost:  B - 7 "},
        GrowthCase{"LastLineGrew", "Host:  B - ", "7 \r\nHost:  I - 16"},
        GrowthCase{"LineBreakSplit", "Host:  N - 42\r", "\nHost:  O - 70"},
        GrowthCase{"AnnouncementAdded", "A: *** Starting New Game ***\r\nA:  B - 1 ",
                   "\r\nB: *** Starting New Game ***\r\nB:  B - 1 "},
        GrowthCase{"StoppedAtAnEmptyLine", "Host:  B - 7 \r\n\r\nHost:  I - 16", "\r\nHost:  G - 52"},
        GrowthCase{"EndedWithALineBreak", "Host:  B - 7 \r\n", "Host:  I - 16"},
        GrowthCase{"WasEmpty", "", "Host:  B - 7 \r\nHost:  I - 16"},
        GrowthCase{"RepeatCaseBlind", "Host:  O - 7a", "\r\nHost:  O - 7A\r\nHost:  G - 52"}),
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

TEST(DigestCache, AnUnchangedTextIsNotReadAgain) {
    const QByteArray chat = "Host:  B - 7 \r\nHost:  G - 52";
    TranscriptDigestCache cache;
    const ChatText text = ChatText::standalone(chat);
    const TranscriptDigest* first = &cache.digestOf(text, 0);
    EXPECT_EQ(&cache.digestOf(text, 0), first);
    EXPECT_EQ(first->calls, (QStringList{"07", "52"}));
}

TEST(DigestCache, AChangedTextIsReadAfresh) {
    TranscriptDigestCache cache;
    cache.digestOf(ChatText::standalone("Host:  B - 7 \r\nHost:  G - 52"), 0);
    // Same length, other content: no digest of the old text may answer.
    EXPECT_EQ(cache.digestOf(ChatText::standalone("Host:  B - 8 \r\nHost:  G - 53"), 0).calls,
              (QStringList{"08", "53"}));
}

// A chat of megabytes must not be held twice because it grew by a line: once
// a scan of the grown text is done, nothing shares the text before it.
TEST(DigestCache, AScanLetsGoOfTheTextsBeforeIt) {
    for (const QByteArray& opening : {QByteArray("Host: *** Starting New Game ***\r\n"), QByteArray("Sue: hi\r\n")}) {
        TranscriptDigestCache cache;
        const QByteArray before = opening + "Host:  B - 7 ";
        const quint64 lineage = ChatText::newLineage();
        ScanChat({before, lineage}, {}, cache);
        const QByteArray after = before + "\r\nHost:  G - 52";
        EXPECT_EQ(ScanChat({after, lineage}, {}, cache).calls, (QStringList{"07", "52"})) << opening.constData();
        EXPECT_TRUE(before.isDetached()) << opening.constData();
    }
}

}  // namespace
