// A claim or registration the chat library holds in its queue (the link is
// down, or flood control holds it) is not told as sent, and changes nothing
// a sent one changes, until the library says it has left; one the library
// drops is told as not sent and leaves the game open, so the next check
// claims it again. A library that does not tell sends at once, as before.

#include "SessionFixture.h"
#include "card/EntryMenus.h"

#include <functional>

namespace {

const QString kSelect = QStringLiteral("<Select One>");
const QByteArray kLinkLost = "lost\tconnection reset\t8";

class WaitingSession : public RunningSession {
protected:
    void SetUp() override {
        RunningSession::SetUp();
        QObject::connect(session.get(), &BingoSession::sendFinished,
                         [this](const SendReport& report) { reports.push_back(report); });
        QObject::connect(session.get(), &BingoSession::notice,
                         [this](const SessionNotice& n) { notices.append(n.kind); });
        chat.offersMessageStates = true;
        chat.roomState = kLinkLost;
    }

    FakeTimer& sendWatchTimer() const { return *timers.timers.at(4); }
    // The library writes (or drops) the message sent n-th.
    void libraryMarks(std::int64_t message, std::int16_t state) { chat.messageStates[message] = state; }
    // The notices that tell of a claim or registration sent.
    QList<SessionNotice::Kind> sentNotices() const {
        QList<SessionNotice::Kind> sent;
        for (SessionNotice::Kind kind : notices)
            if (kind == SessionNotice::Kind::BingoClaimed || kind == SessionNotice::Kind::JackPotClaimed ||
                kind == SessionNotice::Kind::CardRegistered)
                sent.append(kind);
        return sent;
    }

    std::vector<SendReport> reports;
    QList<SessionNotice::Kind> notices;
};

struct WaitingCase {
    const char* label;
    std::function<void(BingoSession&)> prepare;  // the game and auto mode
    std::vector<CellIndex> calledCells;
    bool byTimer;                                 // the poll timer sends; otherwise `press`
    void (BingoSession::*press)();
    SentText text;
    SessionNotice::Kind noticeOnceSent;
    // What the send leaves behind once it has left.
    QString bingoTextAfter;
    QString jackPotTextAfter;
    AutoMode autoAfter;
    bool registeredAfter;
};

void PrintTo(const WaitingCase& c, std::ostream* os) { *os << c.label; }

class WaitingSend : public WaitingSession, public ::testing::WithParamInterface<WaitingCase> {
protected:
    void SetUp() override {
        WaitingSession::SetUp();
        GetParam().prepare(*session);
        playGame(GetParam().calledCells);
    }
    void send() {
        if (GetParam().byTimer)
            pollTimer().fire();
        else
            (session.get()->*GetParam().press)();
    }
    // The send is taken by the library and waits there, told as waiting.
    void sendAndSeeItWait() {
        const QString bingoBefore = values().bingoGameText;
        const QString jackPotBefore = values().jackPotGameText;
        const AutoMode autoBefore = values().autoMode;

        send();

        ASSERT_EQ(chat.sent.size(), 1);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].waiting());
        EXPECT_FALSE(reports[0].sent());
        EXPECT_TRUE(reports[0].noConnection);
        EXPECT_EQ(reports[0].text, GetParam().text);
        EXPECT_TRUE(sentNotices().isEmpty());
        EXPECT_EQ(values().bingoGameText, bingoBefore);
        EXPECT_EQ(values().jackPotGameText, jackPotBefore);
        EXPECT_EQ(values().autoMode, autoBefore);
        EXPECT_FALSE(values().cardRegisteredVisible);
        const std::optional<SendReport> unsent = session->unsentMessage();
        ASSERT_TRUE(unsent.has_value());
        EXPECT_EQ(unsent->text, GetParam().text);
        EXPECT_EQ(unsent->host, "Host");
        EXPECT_TRUE(sendWatchTimer().active);
    }
};

TEST_P(WaitingSend, IsToldAsSentOnlyOnceItHasLeft) {
    const WaitingCase& c = GetParam();
    sendAndSeeItWait();
    // The automatic claims do not claim again while theirs waits.
    pollTimer().fire();
    sendWatchTimer().fire();
    EXPECT_EQ(chat.sent.size(), 1);
    EXPECT_EQ(reports.size(), 1u);

    libraryMarks(1, ChatLibrary::MessageWritten);
    sendWatchTimer().fire();

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].sent());
    EXPECT_EQ(sentNotices(), QList<SessionNotice::Kind>{c.noticeOnceSent});
    EXPECT_EQ(values().bingoGameText, c.bingoTextAfter);
    EXPECT_EQ(values().jackPotGameText, c.jackPotTextAfter);
    EXPECT_EQ(values().autoMode, c.autoAfter);
    EXPECT_EQ(values().cardRegisteredVisible, c.registeredAfter);
    EXPECT_EQ(session->unsentMessage(), std::nullopt);
    EXPECT_FALSE(sendWatchTimer().active);
    EXPECT_EQ(chat.sent.size(), 1);
}

// A dropped claim goes out again at the first check after the back-off's
// wait; one pressed by hand is pressed again; a dropped registration leaves
// the card as free as it was.
TEST_P(WaitingSend, DroppedIsNotToldAsSentAndLeavesTheGameOpen) {
    const WaitingCase& c = GetParam();
    const bool newCardBefore = values().newCardEnabled;
    sendAndSeeItWait();

    libraryMarks(1, ChatLibrary::MessageDropped);
    sendWatchTimer().fire();

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[1].sent());
    EXPECT_FALSE(reports[1].waiting());
    EXPECT_EQ(reports[1].progress, SendReport::Progress::Dropped);
    EXPECT_TRUE(sentNotices().isEmpty());
    EXPECT_EQ(values().newCardEnabled, newCardBefore);
    EXPECT_TRUE(session->entryMenus().isEnabled(0));
    EXPECT_EQ(session->unsentMessage(), std::nullopt);

    chat.newMessageState = ChatLibrary::MessageWritten;
    claimWaitTimer().fire();
    send();

    EXPECT_EQ(chat.sent.size(), 2);
    EXPECT_EQ(sentNotices(), QList<SessionNotice::Kind>{c.noticeOnceSent});
    EXPECT_EQ(values().bingoGameText, c.bingoTextAfter);
    EXPECT_EQ(values().jackPotGameText, c.jackPotTextAfter);
    EXPECT_EQ(values().autoMode, c.autoAfter);
    EXPECT_EQ(values().cardRegisteredVisible, c.registeredAfter);
}

void lineGameInAutoMode(BingoSession& s) {
    s.setBingoGameText("1 Line");
    s.toggleAutoMode();
}
void drawnGameInAutoMode(BingoSession& s) {
    s.pickBingoSelectorItem(kCornersGame);
    s.toggleAutoMode();
}
void jackPotInAutoMode(BingoSession& s) {
    s.pickJackPotSelectorItem(kLowBJackPot);
    s.toggleAutoModeOnly();
}
void lineGameByHand(BingoSession& s) { s.setBingoGameText("1 Line"); }

using Kind = SessionNotice::Kind;

INSTANTIATE_TEST_SUITE_P(
    Sends, WaitingSend,
    ::testing::Values(
        WaitingCase{"AutomaticBingoOfALineGame", lineGameInAutoMode, kColumnB, true, nullptr,
                    SentText::BingoClaim, Kind::BingoClaimed, kSelect, kSelect, AutoMode::Off, false},
        WaitingCase{"AutomaticBingoOfADrawnGame", drawnGameInAutoMode, kCorners, true, nullptr,
                    SentText::BingoClaim, Kind::BingoClaimed, kSelect, kSelect, AutoMode::Off, false},
        WaitingCase{"AutomaticJackPot", jackPotInAutoMode, kLowB, true, nullptr, SentText::JackPotClaim,
                    Kind::JackPotClaimed, kSelect, kSelect, AutoMode::On, false},
        WaitingCase{"BingoByHand", lineGameByHand, {0, 6}, false, &BingoSession::ClaimBingo,
                    SentText::BingoClaim, Kind::BingoClaimed, "1 Line", kSelect, AutoMode::Off, false},
        WaitingCase{"JackPotByHand", lineGameByHand, {0, 6}, false, &BingoSession::ClaimJackpot,
                    SentText::JackPotClaim, Kind::JackPotClaimed, "1 Line", kSelect, AutoMode::Off, false},
        WaitingCase{"Registration", lineGameByHand, {}, false, &BingoSession::RegisterCard,
                    SentText::Registration, Kind::CardRegistered, "1 Line", kSelect, AutoMode::Off, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The card the host gets is the card on screen: it is locked while its
// registration waits, and "Card Registered" shows once it has left.
TEST_F(WaitingSession, AWaitingRegistrationLocksTheCardAtOnce) {
    session->RegisterCard();
    EXPECT_FALSE(values().newCardEnabled);
    EXPECT_FALSE(session->entryMenus().isEnabled(0));
    EXPECT_FALSE(values().cardRegisteredVisible);
}

struct RoomCase {
    const char* label;
    std::optional<QByteArray> roomState;
    bool noConnection;
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.label; }

class WaitingReason : public WaitingSession, public ::testing::WithParamInterface<RoomCase> {};

// Only a room without its server says "no connection"; in the channel only
// flood control holds a message.
TEST_P(WaitingReason, FollowsTheRoom) {
    chat.roomState = GetParam().roomState;
    session->ClaimBingo();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].waiting());
    EXPECT_EQ(reports[0].noConnection, GetParam().noConnection);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WaitingReason,
    ::testing::Values(RoomCase{"ConnectionLost", kLinkLost, true},
                      RoomCase{"Connecting", QByteArray("connecting\tirc.example.net"), true},
                      RoomCase{"Stopped", QByteArray("stopped\tbanned"), true},
                      RoomCase{"InTheChannel", QByteArray("joined\t#bingo\tLuckyLou"), false},
                      RoomCase{"RoomUntold", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The connection comes back while flood control still holds the claim: the
// player is told once that it waits for another reason.
TEST_F(WaitingSession, AChangedReasonIsToldOnce) {
    session->ClaimBingo();
    chat.roomState = "joined\t#bingo\tLuckyLou";
    sendWatchTimer().fire();
    sendWatchTimer().fire();

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].waiting());
    EXPECT_FALSE(reports[1].noConnection);
}

struct AtOnceCase {
    const char* label;
    bool offersMessageStates;
};

void PrintTo(const AtOnceCase& c, std::ostream* os) { *os << c.label; }

class SentAtOnce : public WaitingSession, public ::testing::WithParamInterface<AtOnceCase> {};

// A library without message states, or a room without a network that
// writes every message at once, leaves nothing waiting.
TEST_P(SentAtOnce, IsToldAtOnceAndLeavesNothingWaiting) {
    chat.offersMessageStates = GetParam().offersMessageStates;
    chat.newMessageState = ChatLibrary::MessageWritten;
    chat.roomState = "demo";
    session->ClaimBingo();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].sent());
    EXPECT_EQ(sentNotices(), QList<SessionNotice::Kind>{SessionNotice::Kind::BingoClaimed});
    EXPECT_EQ(session->unsentMessage(), std::nullopt);
    EXPECT_FALSE(sendWatchTimer().active);
}

INSTANTIATE_TEST_SUITE_P(Libraries, SentAtOnce,
                         ::testing::Values(AtOnceCase{"WithoutMessageStates", false},
                                           AtOnceCase{"WritingAtOnce", true}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
