// libFuzzer target for the chat scan (host detection and call parsing). Any
// bytes, read as the Windows-1252 chat text the chat library delivers, are
// scanned as a poll scans them and the calls taken. Besides crashes, hangs
// and sanitizer reports it aborts when the registry goes inconsistent, when
// a re-read chat takes a number twice, when a scan read on from an earlier
// part of the text differs from a fresh one, or when the transcript cut
// differs from the cut rule applied step by step.

#include "card/Card.h"
#include "chat/CallParser.h"
#include "chat/CallRegistry.h"
#include "chat/TextRules.h"
#include "chat/TranscriptScan.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The step-by-step cut copies the text at every step, so it is only run on
// inputs this small.
constexpr qsizetype kStepByStepLimit = 4096;

void Require(bool condition) {
    if (!condition) std::abort();
}

// The cut rule read literally: find the first announcement, drop through the
// line break after it and one more character, or two characters when no
// line break follows; repeat while an announcement is left.
QByteArray TrimStepByStep(QByteArray text) {
    while (text.contains(kNewGameAnnouncement)) {
        const qsizetype at = text.indexOf(kNewGameAnnouncement);
        const qsizetype lineBreak = text.indexOf(kLineBreak, at + 20);
        text = lineBreak >= 0 ? text.mid(lineBreak + 3) : text.mid(2);
    }
    return text;
}

// B 01, 04, .. 13; I 16, 19, .. 28; and so on, with the free centre.
void FillCard(Card& card) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const int number = columnOf(i) * 15 + rowOf(i) * 3 + 1;
        card.SetCellNumber(i, i == kCentreCell ? QStringLiteral("FS")
                                               : CallRegistry::BoardCaption(number - 1));
    }
    card.ResetMarks();
}

void CheckRegistry(const CallRegistry& registry, const Card& card) {
    int marked = 0;
    for (int i = 0; i < CallRegistry::kBoardSize; ++i) {
        if (registry.BoardMark(i) != Mark::Marked) continue;
        ++marked;
        Require(registry.Contains(CallRegistry::BoardCaption(i)));
    }
    Require(registry.CalledCount() == marked);
    Require(registry.CalledCountShown() == registry.CalledCount());
    Require(registry.NumbersLeft() == CallRegistry::kBoardSize - marked);
    Require(registry.NumbersRemaining() == registry.NumbersLeft());

    QSet<QString> lowered;
    for (const QString& number : registry.CalledNumbers()) {
        const qsizetype before = lowered.size();
        lowered.insert(number.toLower());
        Require(lowered.size() == before + 1);
    }
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (i != kCentreCell && card.IsMarked(i)) Require(registry.Contains(card.CellNumber(i)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray chat(reinterpret_cast<const char*>(data), qsizetype(size));
    if (chat.size() <= kStepByStepLimit) Require(chat.mid(LastGameStart(chat)) == TrimStepByStep(chat));

    Card card;
    FillCard(card);
    CallRegistry registry;
    const QStringList bPool = {QStringLiteral("02"), QStringLiteral("05")};

    TranscriptDigestCache cache;
    cache.digestOf(chat.left(chat.size() / 2), 0);  // an earlier poll saw the first half
    const ChatScan scan = ScanChat(chat, bPool, cache);
    TranscriptDigestCache fresh;
    const ChatScan freshScan = ScanChat(chat, bPool, fresh);
    Require(scan.host == freshScan.host && scan.calls == freshScan.calls);

    ParseCalls(scan.calls, card, registry);
    const qsizetype taken = registry.CalledNumbers().size();
    ParseCalls(ScanChat(chat, bPool, cache).calls, card, registry);
    Require(registry.CalledNumbers().size() == taken);

    CheckRegistry(registry, card);
    return 0;
}
