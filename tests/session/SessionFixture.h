#pragma once
// The session as the program runs it: over a fake chat room, with timers the
// test fires by hand, a fixed random seed and a fresh folder standing in for
// the program's own, holding two small game stores. Helpers build the chat
// lines of a game from the card's own numbers.

#include "card/Card.h"
#include "card/CellIndex.h"
#include "card/Colour.h"
#include "games/GameRecords.h"
#include "games/GameStore.h"
#include "games/PatternGrids.h"
#include "platform/RandomSource.h"
#include "session/BingoSession.h"
#include "support/FakeChat.h"
#include "support/FakeTimers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

inline QString announcement(const QString& speaker = QStringLiteral("Host")) {
    return speaker + QStringLiteral(": *** Starting New Game ***");
}

// A call as hosts type it: "Host:  B - 7 " (a blank after a single digit),
// "Host:  G - 52".
inline QString callLine(const QString& number, const QString& speaker = QStringLiteral("Host")) {
    const int value = number.toInt();
    const QChar letter = QStringLiteral("BINGO")[(value - 1) / 15];
    const QString called = value < 10 ? QString::number(value) + QLatin1Char(' ') : number;
    return speaker + QStringLiteral(":  ") + letter + QStringLiteral(" - ") + called;
}

// A pattern as the editor draws it: the given cells red, and the centre.
inline Grid<Colour> patternOf(const std::vector<CellIndex>& cells) {
    Grid<Colour> grid = ClearedGrid();
    for (CellIndex k : cells) grid[k] = colours::Red;
    return grid;
}

inline Grid<Mark> marksOf(const Card& card) {
    Grid<Mark> marks{};
    for (CellIndex k = 0; k < kCellCount; ++k) marks[k] = card.CellMark(k);
    return marks;
}

// Every cell unmarked but the marked free centre: a card just wiped.
inline Grid<Mark> unmarkedButTheCentre() {
    Grid<Mark> marks;
    marks.fill(Mark::Unmarked);
    marks[kCentreCell] = Mark::Marked;
    return marks;
}

inline CellFlags flagsOf(const std::vector<CellIndex>& cells) {
    CellFlags flags;
    for (CellIndex k : cells) flags.required[k] = true;
    return flags;
}

inline Grid<QString> numbersOf(const Card& card) {
    Grid<QString> numbers;
    for (CellIndex k = 0; k < kCellCount; ++k) numbers[k] = card.CellNumber(k);
    return numbers;
}

// The Bingo store: 0 "Corners" (not twisted), 1 "Twisted B" (column B, twisted).
// The JackPot store: 0 "Low B" (cells 3 and 4).
inline const std::vector<CellIndex> kCorners = {0, 4, 20, 24};
inline const std::vector<CellIndex> kColumnB = {0, 1, 2, 3, 4};
inline const std::vector<CellIndex> kLowB = {3, 4};
inline constexpr int kCornersGame = 0;
inline constexpr int kTwistedGame = 1;
inline constexpr int kLowBJackPot = 0;

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Grid<Colour> cleared = ClearedGrid();
        ASSERT_TRUE(SaveBingoStore(folder.path(),
                                   {{patternOf(kCorners), cleared, cleared, cleared, false, "Corners"},
                                    {patternOf(kColumnB), cleared, cleared, cleared, true, "Twisted B"}})
                        .ok);
        ASSERT_TRUE(SaveJackPotStore(folder.path(), {{"Low B", patternOf(kLowB)}}).ok);
        openSession(folder.path());
    }

    void openSession(const QString& path) {
        session.reset();
        timers.timers.clear();
        session = std::make_unique<BingoSession>(std::make_unique<FakeChatLibrary>(chat), timers,
                                                 random, path);
    }

    const MainWindowValues& values() const { return session->state().values(); }
    QString numberAt(CellIndex cell) const { return session->card().CellNumber(cell); }

    // The chat text of a game in progress: the announcement, then a call of
    // the card's number in each given cell, in that order.
    void playGame(const std::vector<CellIndex>& calledCells, const QStringList& before = {}) {
        QStringList lines = before;
        lines.append(announcement());
        for (CellIndex cell : calledCells) lines.append(callLine(numberAt(cell)));
        chat.setLines(lines);
    }

    // The session's timers, in the order it creates them.
    FakeTimer& pollTimer() const { return *timers.timers.at(0); }
    FakeTimer& previewTimer() const { return *timers.timers.at(1); }
    FakeTimer& claimWaitTimer() const { return *timers.timers.at(2); }

    // A twisted game's preview runs to its end, one step a second.
    void finishPreview() {
        for (int step = 0; step < 16 && previewTimer().active; ++step) previewTimer().fire();
        ASSERT_FALSE(previewTimer().active) << "the preview did not end";
    }

    std::set<CellIndex> markedCells() const {
        std::set<CellIndex> marked;
        for (CellIndex k = 0; k < kCellCount; ++k)
            if (session->card().IsMarked(k)) marked.insert(k);
        return marked;
    }

    static std::set<CellIndex> withCentre(const std::vector<CellIndex>& cells) {
        std::set<CellIndex> set(cells.begin(), cells.end());
        set.insert(kCentreCell);
        return set;
    }

    TempFolder folder;
    FakeChatRoom chat;
    FakeTimerSource timers;
    SeededRandom random{20240611u};
    std::unique_ptr<BingoSession> session;
};

// A session after start-up, with "Host" as the host.
class RunningSession : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(session->startUp());
        session->setHostText(QStringLiteral("Host"));
    }
};
