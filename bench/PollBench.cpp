// One poll of the real program path, and the session's start-up.
//
// The session runs as the program runs it: the real libwadapi.so from the
// program's folder, loaded through WadapiLibrary, in its file room over a
// transcript file; Qt timers; a seeded random source. The Bingo game
// "4 Lines" is typed in and the host set, so each poll does its whole work
// (one fetch, the scan for host and calls, the check with the line tally) and no poll
// ever claims: the chat calls only 1..45 (see ChatWriter).
//
// Poll benchmarks, per transcript size (lines of chat):
//   BM_PollUnchanged  the transcript file stays as it is. Its file time is set
//                     a minute back, as for a chat that has been quiet a
//                     while, so the room and the chat link may reuse what
//                     they read before (the warm-up poll fills them).
//   BM_PollGrowing    three lines are appended before every poll (untimed),
//                     so each fetch of the poll reads the file afresh and the
//                     chat link decodes the new tail. The file is put back
//                     to its first size once it has grown by a twentieth,
//                     followed by an untimed poll, so the size stays put.
//   BM_PollAwaitingReply  as BM_PollUnchanged, but a claim went to a host
//                     who has not answered and whose last line lies far back
//                     (here: nowhere in the chat), so every poll also looks
//                     for the answer.
//   BM_PollAppendedLine  one chat line is appended before every poll
//                     (untimed); otherwise as BM_PollGrowing.
//   BM_CountLineBreaks  the baseline: one memchr pass counting CR LF over
//                     the same bytes in memory.
//   BM_CountLineBreaksInOneLine  the same over one appended line's bytes.
// BM_SessionStartUp: constructing the session and startUp() (a new card, the
// chat link, the game names) with a 1,000-game Bingo store in its folder.

#include "BenchFixtures.h"

#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "chat/WadapiLibrary.h"
#include "games/GameStore.h"
#include "platform/RandomSource.h"
#include "platform/Timers.h"
#include "session/BingoSession.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kLinesPerAppend = 3;
constexpr int kStoreGames = 1000;

// The file room reads these at every InitDDE.
void UseFileRoom(const QString& transcript, const QString& outbox) {
    qputenv("WADAPI_ROOM", "file");
    qputenv("WADAPI_TRANSCRIPT", QFile::encodeName(transcript));
    qputenv("WADAPI_OUTBOX", QFile::encodeName(outbox));
}

std::unique_ptr<BingoSession> StartedSession(TimerSource& timers, RandomSource& random,
                                             const QString& folder) {
    auto session = std::make_unique<BingoSession>(
        std::make_unique<WadapiLibrary>(QStringLiteral(QUORVANE_RUNTIME_DIR)), timers, random, folder);
    if (!session->startUp()) return nullptr;
    return session;
}

// A file older than the room's settle time is trusted to be unchanged while
// its size and time stay put.
bool Backdate(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

bool Append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size();
}

// A session polling a file room, set up as a player would: host known, game typed.
struct PollRig {
    QTemporaryDir folder;
    QString transcriptPath = folder.filePath(QStringLiteral("transcript.txt"));
    QByteArray transcript;
    QtTimerSource timers;
    SeededRandom random{7};
    std::unique_ptr<BingoSession> session;

    // Empty on success, otherwise what went wrong.
    QString setUp(int lines) {
        if (!folder.isValid()) return QStringLiteral("no temporary folder");
        transcript = ChatWriter().lines(lines);
        if (!WriteBytes(transcriptPath, transcript)) return QStringLiteral("cannot write the transcript");
        UseFileRoom(transcriptPath, folder.filePath(QStringLiteral("outbox.txt")));
        session = StartedSession(timers, random, folder.path());
        if (!session) return QStringLiteral("the chat link did not start");
        session->setHostText(QString::fromLatin1(ChatWriter::Host));
        session->setBingoGameText(QStringLiteral("4 Lines"));
        return {};
    }

    // A claim would end the game and change what every later poll does; the
    // count of numbers taken shows the polls did find the calls.
    void report(benchmark::State& state) const {
        if (QFile::exists(folder.filePath(QStringLiteral("outbox.txt"))))
            state.SkipWithError("a poll claimed; the game must stay open");
        state.counters["called"] = double(session->registry().CalledNumbers().size());
        state.SetBytesProcessed(state.iterations() * transcript.size());
    }

    // As report(), for a rig whose one claim was sent on purpose.
    void reportAfterOurClaim(benchmark::State& state) const {
        QFile outbox(folder.filePath(QStringLiteral("outbox.txt")));
        if (!outbox.open(QIODevice::ReadOnly) || outbox.readAll().count('\n') != 1)
            state.SkipWithError("a poll claimed; the game must stay open");
        state.counters["called"] = double(session->registry().CalledNumbers().size());
        state.SetBytesProcessed(state.iterations() * transcript.size());
    }

    // Appends `lines` chat lines to the transcript file; once it has grown by
    // `limit` lines, puts it back to its first size first, with an untimed
    // poll so the link re-reads the shorter text once. False when the file
    // cannot be written.
    bool grow(ChatWriter& more, int lines, int limit) {
        if (grown + lines > limit) {
            if (!WriteBytes(transcriptPath, transcript)) return false;
            session->PollCycle();
            grown = 0;
        }
        grown += lines;
        return Append(transcriptPath, more.lines(lines));
    }
    int grown = 0;
};

void BM_PollUnchanged(benchmark::State& state) {
    PollRig rig;
    if (const QString problem = rig.setUp(int(state.range(0))); !problem.isEmpty())
        return state.SkipWithError(qPrintable(problem));
    if (!Backdate(rig.transcriptPath)) return state.SkipWithError("cannot set the file time");
    rig.session->PollCycle();  // warm-up: reads, decodes, takes the calls
    for (auto _ : state) rig.session->PollCycle();
    rig.report(state);
}

void BM_PollAwaitingReply(benchmark::State& state) {
    PollRig rig;
    if (const QString problem = rig.setUp(int(state.range(0))); !problem.isEmpty())
        return state.SkipWithError(qPrintable(problem));
    if (!Backdate(rig.transcriptPath)) return state.SkipWithError("cannot set the file time");
    rig.session->PollCycle();
    // Nobody in the chat is called so: our line to this host is nowhere in it.
    rig.session->setHostText(QStringLiteral("QuietHost"));
    rig.session->ClaimJackpot();
    if (rig.session->chat().DapiStatus() != u"0") return state.SkipWithError("the claim did not go out");
    for (auto _ : state) rig.session->PollCycle();
    rig.reportAfterOurClaim(state);
}

// Polls a chat that has `perPoll` lines appended before every poll
// (untimed), up to `growthLimit` lines in all before the rig starts over.
void PollAfterAppending(benchmark::State& state, int perPoll, int growthLimit) {
    PollRig rig;
    if (const QString problem = rig.setUp(int(state.range(0))); !problem.isEmpty())
        return state.SkipWithError(qPrintable(problem));
    rig.session->PollCycle();
    ChatWriter more(2);
    for (auto _ : state) {
        state.PauseTiming();
        if (!rig.grow(more, perPoll, growthLimit)) return state.SkipWithError("cannot append to the transcript");
        state.ResumeTiming();
        rig.session->PollCycle();
    }
    rig.report(state);
}

void BM_PollGrowing(benchmark::State& state) {
    PollAfterAppending(state, kLinesPerAppend, std::max(int(state.range(0)) / 20, kLinesPerAppend));
}

void BM_PollAppendedLine(benchmark::State& state) {
    PollAfterAppending(state, 1, std::max(int(state.range(0)) / 20, 1));
}

std::size_t CountLineBreaks(const char* data, std::size_t size) {
    std::size_t count = 0;
    const char* end = data + size;
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\r', end - p))); ++p)
        count += p + 1 < end && p[1] == '\n';
    return count;
}

void BM_CountLineBreaks(benchmark::State& state) {
    const QByteArray transcript = ChatWriter().lines(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CountLineBreaks(transcript.constData(), std::size_t(transcript.size())));
    if (CountLineBreaks(transcript.constData(), std::size_t(transcript.size())) != std::size_t(state.range(0)))
        state.SkipWithError("the baseline miscounted");
    state.SetBytesProcessed(state.iterations() * transcript.size());
}

// One chat line as the appended-line poll adds it.
void BM_CountLineBreaksInOneLine(benchmark::State& state) {
    const QByteArray line = ChatWriter(2).lines(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(CountLineBreaks(line.constData(), std::size_t(line.size())));
    state.SetBytesProcessed(state.iterations() * line.size());
}

void BM_SessionStartUp(benchmark::State& state) {
    QTemporaryDir folder;
    if (!SaveBingoStore(folder.path(), ManyBingoGames(kStoreGames)).ok)
        return state.SkipWithError("cannot write the Bingo store");
    // The JackPot store the program ships with.
    QFile::copy(QStringLiteral(QUORVANE_RUNTIME_DIR "/JackPotCrd.bak"), folder.filePath("JackPotCrd.bak"));
    UseFileRoom(folder.filePath("transcript.txt"), folder.filePath("outbox.txt"));
    QtTimerSource timers;
    SeededRandom random{7};
    for (auto _ : state) {
        auto session = StartedSession(timers, random, folder.path());
        state.PauseTiming();
        if (!session) return state.SkipWithError("the chat link did not start");
        if (session->state().values().bingoGameNames.size() != kStoreGames)
            return state.SkipWithError("the store's games were not all loaded");
        session.reset();  // shut down outside the timed part
        state.ResumeTiming();
    }
}

constexpr int64_t kSizes[] = {1'000, 10'000, 100'000};

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int64_t lines : kSizes) b->Arg(lines);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_PollUnchanged)->Apply(Sizes);
BENCHMARK(BM_PollGrowing)->Apply(Sizes);
BENCHMARK(BM_PollAwaitingReply)->Apply(Sizes);
BENCHMARK(BM_PollAppendedLine)->Apply(Sizes);
BENCHMARK(BM_CountLineBreaks)->Apply(Sizes);
BENCHMARK(BM_CountLineBreaksInOneLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SessionStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The session's timers need an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
