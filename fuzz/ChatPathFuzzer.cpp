// libFuzzer target for the whole chat path: a real session polls a chat that
// the input script changes between polls (calls, announcements, junk, long
// lines, invalid bytes, NULs, lone CRs, truncated or replaced transcripts,
// failed and busy fetches), with the player's commands in between. After
// every step the host, the called numbers, the four counters, the Called
// board and the card's marks must equal what a plain line-by-line reading of
// the rules (ChatReference.h) gives; the first difference aborts with what
// differed. The input's first two bytes seed the card generator; after them
// each byte chooses a step (see perform) and the bytes that follow it give
// the step's details.

#include "ChatReference.h"
#include "FuzzCheck.h"
#include "support/FakeTimers.h"

#include "card/Card.h"
#include "chat/CallRegistry.h"
#include "chat/ChatLibrary.h"
#include "chat/ChatLink.h"
#include "games/GameStore.h"
#include "platform/RandomSource.h"
#include "session/BingoSession.h"
#include "textio/Windows1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace {

// Larger chats add nothing the fuzzer could not find with smaller ones, and
// the reference reads the whole chat on every poll.
constexpr qsizetype kMaxTranscript = 100000;

// The input, read as a script of bytes; an exhausted script reads zeros.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    int byte() { return at_ < size_ ? data_[at_++] : 0; }
    QByteArray bytes(int count) {
        QByteArray out;
        for (int i = 0; i < count && !done(); ++i) out.append(char(byte()));
        return out;
    }
    template <typename T, std::size_t N>
    const T& pick(const T (&table)[N]) { return table[std::size_t(byte()) % N]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The chat room the script changes: the transcript bytes every fetch
// delivers, and the statuses the next fetch attempts answer ("0" once the
// queue is empty).
struct Room {
    QByteArray transcript;
    std::deque<QByteArray> fetchStatuses;
    QByteArray sendStatus = "0";
    int registrations = 0;
    DapiStatusCallback status = nullptr;
    DapiTextCallback text = nullptr;

    static void deliver(void (*callback)(const char*), const QByteArray& bytes) {
        const auto count = static_cast<std::int32_t>(bytes.size());
        QByteArray buffer(qsizetype(sizeof count), '\0');
        std::memcpy(buffer.data(), &count, sizeof count);
        buffer.append(bytes);
        callback(buffer.constData() + sizeof count);
    }
};

class RoomLibrary : public ChatLibrary {
public:
    explicit RoomLibrary(Room& room) : room_(room) {}
    std::int16_t InitDDE(const QByteArray&, DapiStatusCallback status, DapiMessageCallback,
                         DapiTextCallback text) override {
        room_.status = status;
        room_.text = text;
        return 0;
    }
    void KillDDE() override { Room::deliver(room_.status, "-1"); }
    void DapiRegister(const QByteArray&) override { ++room_.registrations; }
    void DapiCommunicate(const QByteArray&, std::int16_t, const QByteArray&, const QByteArray&) override {
        Room::deliver(room_.status, room_.sendStatus);
    }
    void DapiGetAllText(const QByteArray&) override {
        Room::deliver(room_.text, room_.transcript);
        QByteArray status = "0";
        if (!room_.fetchStatuses.empty()) {
            status = room_.fetchStatuses.front();
            room_.fetchStatuses.pop_front();
        }
        Room::deliver(room_.status, status);
    }

private:
    Room& room_;
};

// What the session must hold, worked out by the reference reading.
struct Expected {
    reference::Tokenizer tokens;
    QString host;
    QStringList called;
    int calledCount = 0;
    std::array<bool, CallRegistry::kBoardSize> board{};
    Grid<Mark> marks{};
    std::deque<QByteArray> fetchStatuses;
    int registrations = 0;
};

// A text for a failure message: printable ASCII as it is, the rest escaped,
// long texts cut.
std::string Shown(const QString& text) {
    std::string out = "\"";
    for (qsizetype i = 0; i < text.size() && i < 300; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
            out += char(c);
        } else {
            char escaped[12];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        }
    }
    if (text.size() > 300) out += "...(" + std::to_string(text.size()) + " chars)";
    return out + "\"";
}

class ChatPathRun {
public:
    ChatPathRun(const QString& folder, unsigned seed)
        : random_(seed), session_(std::make_unique<RoomLibrary>(room_), timers_, random_, folder) {
        FUZZ_CHECK(session_.startUp());
        syncMarks();
    }

    void run(Script& script) {
        for (int step = 1; !script.done(); ++step) {
            const char* name = perform(script);
            compare(step, name);
        }
    }

private:
    const char* perform(Script& script) {
        switch (script.byte() % 26) {
        case 0: appendLine(callLine(script)); return "call line";
        case 1: appendLine(announcementLine(script)); return "announcement";
        case 2: appendLine(script.bytes(script.byte() % 48)); return "junk line";
        case 3: append(script.bytes(script.byte() % 16)); return "raw bytes";
        case 4: appendLine(longLine(script)); return "long line";
        case 5: truncate(script); return "transcript truncated";
        case 6: replace(script); return "transcript replaced";
        case 7: queueStatuses(script); return "fetch statuses";
        case 8: sendStatus(script); return "send status";
        case 9:
        case 10: getNumbers(); return "Get Numbers";
        case 11:
        case 12: tick(); return "poll tick";
        case 13: getHost(); return "Get Host";
        case 14: session_.toggleAutoMode(); return "auto button";
        case 15: session_.toggleAutoModeOnly(); return "Auto Get Numbers";
        case 16: session_.dealNewCard(); syncMarks(); return "New Card";
        case 17: clearCard(); return "Clear Card";
        case 18: session_.pickBingoSelectorItem(script.byte() % 4); syncMarks(); return "Bingo game chosen";
        case 19: session_.pickJackPotSelectorItem(script.byte() % 2); syncMarks(); return "JackPot game chosen";
        case 20: markCell(CellIndex(script.byte() % kCellCount)); return "cell clicked";
        case 21: previewTimer().fire(); syncMarks(); return "preview step";
        case 22: handEntry(script); return "hand entry";
        case 23: typeHost(script); return "host typed";
        case 24: registerCard(); return "Register";
        default: checkCard(); return "Check";
        }
    }

    // --- the chat ------------------------------------------------------

    void append(const QByteArray& bytes) {
        if (room_.transcript.size() + bytes.size() <= kMaxTranscript) room_.transcript += bytes;
    }
    void appendLine(const QByteArray& line) { append(room_.transcript.isEmpty() ? line : "\r\n" + line); }

    QByteArray speaker(Script& script) {
        static const QByteArray speakers[] = {
            "Host", "HostB", "host", "<system>", "", "ESP from Host", "ESP to Host", "a:b",
            "\x9f", "\xff", "Caller", "B - 7", "05", "12"};
        const QByteArray& chosen = script.pick(speakers);
        // A two-digit name may still be in the B pool, which keeps it from hosting.
        if (chosen == "05" || chosen == "12") return QByteArray::number(script.byte() % 16).rightJustified(2, '0');
        return chosen;
    }

    QByteArray callLine(Script& script) {
        static const char letters[] = {'B', 'I', 'N', 'G', 'O', 'X', 'b'};
        QByteArray line = speaker(script) + ":  " + script.pick(letters) + " - ";
        const int value = script.byte();
        switch (script.byte() % 7) {
        case 0: line += QByteArray::number(value % 80).rightJustified(2, '0'); break;
        case 1: line += QByteArray::number(value % 10) + ' '; break;
        case 2: line += QByteArray::number(value % 10); break;
        case 3: line += QByteArray::number(value % 10) + char(script.byte()); break;
        case 4: line += script.bytes(2); break;
        case 5: line += QByteArray::number(value % 76) + " more"; break;
        default: line += QByteArray::number(value % 76) + " and  O - " + QByteArray::number(script.byte() % 76) +
                         ":  G - 5" + QByteArray::number(script.byte() % 10);
        }
        return line;
    }

    QByteArray announcementLine(Script& script) {
        static const QByteArray prefixes[] = {"", "", "ESP from ", "ESP to "};
        static const QByteArray forms[] = {
            ": *** Starting New Game ***", ": *** Starting New Game ***", ":  *** Starting New Game ***",
            " *** Starting New Game ***", ": *** Starting New Game", "*** Starting New Game ***",
            ": *** Starting New Game *** Starting New Game ***"};
        const QByteArray& prefix = script.pick(prefixes);
        return prefix + speaker(script) + script.pick(forms);
    }

    // A chunk repeated into a line of up to 32 kB, with a call or an
    // announcement at its end or none.
    QByteArray longLine(Script& script) {
        const QByteArray chunk = script.bytes(script.byte() % 8 + 1);
        QByteArray line = chunk.repeated((script.byte() + 1) * 16);
        static const QByteArray ends[] = {"", ":  N - 42", ": *** Starting New Game ***"};
        return line + script.pick(ends);
    }

    void truncate(Script& script) {
        room_.transcript.truncate(room_.transcript.size() * script.byte() / 256);
    }

    // The chat client may drop old lines, lose the transcript or start anew.
    void replace(Script& script) {
        switch (script.byte() % 3) {
        case 0: room_.transcript.clear(); break;
        case 1: room_.transcript = room_.transcript.mid(room_.transcript.size() * script.byte() / 256); break;
        default: room_.transcript = "Host: *** Starting New Game ***";
        }
    }

    void sendStatus(Script& script) {
        static const QByteArray statuses[] = {"0", "-1", "6"};
        room_.sendStatus = script.pick(statuses);
    }

    void queueStatuses(Script& script) {
        static const QByteArray statuses[] = {"0", "-1", "6", "10", "", "busy"};
        const QByteArray& status = script.pick(statuses);
        const int count = script.byte() % 4 == 0 ? script.byte() + 1 : 1;
        for (int i = 0; i < count; ++i) {
            room_.fetchStatuses.push_back(status);
            expected_.fetchStatuses.push_back(status);
        }
    }

    // The text a fetch gives the session, by the retry rule; nothing when the
    // fetch fails, stays busy or delivers an empty chat.
    std::optional<QString> expectedFetch() {
        bool done = false;
        bool registerFirst = false;
        for (int attempt = 0; attempt < ChatLink::MaxAttempts; ++attempt) {
            if (registerFirst) ++expected_.registrations;
            QByteArray status = "0";
            if (!expected_.fetchStatuses.empty()) {
                status = expected_.fetchStatuses.front();
                expected_.fetchStatuses.pop_front();
            }
            if (status == "0" || status.isEmpty()) {
                done = true;
                break;
            }
            if (status == "-1") break;
            registerFirst = status == "10";
        }
        if (!done) return std::nullopt;
        const QString text = reference::DeliveredText(room_.transcript);
        if (text.isEmpty()) return std::nullopt;
        return text;
    }

    // --- the player's commands ----------------------------------------

    void expectPoll() {
        const std::optional<QString> text = expectedFetch();
        if (!text) return;
        const reference::PollReading reading =
            reference::ReadPoll(*text, session_.pools().pool(0), expected_.tokens);
        if (reading.host) expected_.host = *reading.host;
        for (const QString& number : reading.numbers) take(number);
    }

    void expectHostSearch() {
        const std::optional<QString> text = expectedFetch();
        if (!text) return;
        if (const std::optional<QString> host =
                reference::ReadHost(*text, session_.pools().pool(0), expected_.tokens))
            expected_.host = *host;
    }

    // A number not taken before (compared lower-cased) marks every card cell
    // of exactly that text; one of "01".."75" also counts.
    void take(const QString& number) {
        if (reference::ListContains(number, expected_.called)) return;
        for (CellIndex i = 0; i < kCellCount; ++i) {
            if (session_.card().CellNumber(i) == number) expected_.marks[i] = Mark::Marked;
        }
        for (int n = 1; n <= CallRegistry::kBoardSize; ++n) {
            if (QString::asprintf("%02d", n) != number) continue;
            expected_.board[n - 1] = true;
            ++expected_.calledCount;
        }
        expected_.called.append(number);
    }

    void getNumbers() {
        const bool runs = !expected_.host.isEmpty() && !session_.previewShowing();
        session_.getNumbers();
        if (runs) expectPoll();
    }

    void tick() {
        const bool runs = pollTimer().isActive() && !session_.previewShowing();
        pollTimer().fire();
        if (runs) expectPoll();
    }

    void getHost() {
        session_.lookForHost();
        expectHostSearch();
    }

    // Without a host, a check turns into a host search.
    void checkCard() {
        const bool searches = expected_.host.isEmpty() && !session_.previewShowing();
        session_.CheckCard();
        if (searches) expectHostSearch();
    }

    void markCell(CellIndex cell) {
        const bool searches = expected_.host.isEmpty() && !session_.previewShowing();
        session_.OnCellClick(cell);
        if (searches) expectHostSearch();
        syncMarks();
    }

    void registerCard() {
        const bool searches = expected_.host.isEmpty();
        session_.RegisterCard();
        if (searches) expectHostSearch();
    }

    void clearCard() {
        session_.ClearCard();
        expected_.called.clear();
        expected_.calledCount = 0;
        expected_.board.fill(false);
        syncMarks();
    }

    void handEntry(Script& script) {
        const int column = session_.beginEntry(CellIndex(script.byte() % kCellCount));
        if (column >= 0) {
            const QList<int> offered = session_.offeredEntries(column);
            if (!offered.isEmpty()) session_.chooseEntry(offered[script.byte() % offered.size()]);
            session_.endEntry();
        }
        syncMarks();
    }

    void typeHost(Script& script) {
        static const QString names[] = {QString(), QStringLiteral("Host"), QStringLiteral("HostB")};
        const QString& name = script.pick(names);
        session_.setHostText(name);
        expected_.host = name;
    }

    // Commands outside the chat path change the marks by their own rules;
    // the reference takes the card as they leave it.
    void syncMarks() {
        for (CellIndex i = 0; i < kCellCount; ++i) expected_.marks[i] = session_.card().CellMark(i);
    }

    FakeTimer& pollTimer() { return *timers_.timers.at(0); }
    FakeTimer& previewTimer() { return *timers_.timers.at(1); }

    // --- the comparison ------------------------------------------------

    void compare(int step, const char* command) {
        const CallRegistry& registry = session_.registry();
        expectSame(step, command, "host", expected_.host, session_.state().values().host);
        if (registry.CalledNumbers() != expected_.called)
            fail(step, command, "called numbers", expected_.called.join(u'|'), registry.CalledNumbers().join(u'|'));
        const int count = expected_.calledCount;
        const int left = CallRegistry::kBoardSize - expected_.calledCount;
        expectSame(step, command, "CalledCount", count, registry.CalledCount());
        expectSame(step, command, "called count shown", count, registry.CalledCountShown());
        expectSame(step, command, "numbers left", left, registry.NumbersLeft());
        expectSame(step, command, "numbers remaining", left, registry.NumbersRemaining());
        // The board and the marks are compared before any text is made:
        // this runs after every step.
        for (int i = 0; i < CallRegistry::kBoardSize; ++i) {
            const bool marked = registry.BoardMark(i) == Mark::Marked;
            if (marked == expected_.board[i]) continue;
            fail(step, command, "Called board label " + CallRegistry::BoardCaption(i),
                 expected_.board[i] ? "marked" : "not marked", marked ? "marked" : "not marked");
        }
        for (CellIndex i = 0; i < kCellCount; ++i) {
            const Mark mark = session_.card().CellMark(i);
            if (mark == expected_.marks[i]) continue;
            fail(step, command, QStringLiteral("mark of cell %1 (%2)").arg(i).arg(session_.card().CellNumber(i)),
                 QString::number(int(expected_.marks[i])), QString::number(int(mark)));
        }
        expectSame(step, command, "fetch attempts left", qsizetype(expected_.fetchStatuses.size()),
                   qsizetype(room_.fetchStatuses.size()));
        expectSame(step, command, "registrations", expected_.registrations, room_.registrations);
    }

    void expectSame(int step, const char* command, const char* what, const QString& expected,
                    const QString& actual) {
        if (expected != actual) fail(step, command, QString::fromUtf8(what), expected, actual);
    }

    void expectSame(int step, const char* command, const char* what, qsizetype expected, qsizetype actual) {
        if (expected != actual)
            fail(step, command, QString::fromUtf8(what), QString::number(expected), QString::number(actual));
    }

    [[noreturn]] void fail(int step, const char* command, const QString& what, const QString& expected,
                           const QString& actual) {
        std::fprintf(stderr,
                     "chat path differs from the rules after step %d (%s): %s\n"
                     "  rules give: %s\n  session has: %s\n  chat (%lld bytes): %s\n",
                     step, command, qPrintable(what), Shown(expected).c_str(), Shown(actual).c_str(),
                     static_cast<long long>(room_.transcript.size()),
                     Shown(windows1252::decode(room_.transcript.right(300))).c_str());
        std::abort();
    }

    Room room_;
    FakeTimerSource timers_;
    SeededRandom random_;
    BingoSession session_;
    Expected expected_;
};

Grid<Colour> PatternOf(std::initializer_list<CellIndex> cells) {
    Grid<Colour> grid;
    grid.fill(colours::White);
    for (CellIndex cell : cells) grid[cell] = colours::Red;
    return grid;
}

// The stores the player chooses games from: a built-in game by name, a drawn
// game, a twisted one (which previews on the timer) and a JackPot.
const QString& PreparedFolder() {
    static const QString folder = [] {
        const QString path = scratchFolder().path();
        const Grid<Colour> white = PatternOf({});
        BingoGameRecord line{PatternOf({0, 5, 10, 15, 20}), white, white, white, false, QStringLiteral("1 Line")};
        BingoGameRecord corners{PatternOf({0, 4, 12, 20, 24}), white, white, white, false, QStringLiteral("Corners")};
        BingoGameRecord twirl{PatternOf({0, 1, 6}), white, white, white, true, QStringLiteral("Twirl")};
        FUZZ_CHECK(SaveBingoStore(path, {line, corners, twirl}).ok);
        FUZZ_CHECK(SaveJackPotStore(path, {{QStringLiteral("Frame"), PatternOf({0, 4, 20, 24})}}).ok);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Script script(data, size);
    const unsigned seed = unsigned(script.byte()) << 8 | unsigned(script.byte());
    ChatPathRun run(PreparedFolder(), seed);
    run.run(script);
    return 0;
}
