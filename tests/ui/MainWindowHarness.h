#pragma once
// The whole program behind the main window for window tests: a session over
// the fake chat room in a temporary program folder holding a small Bingo and
// JackPot store, started up, and the real main window on it, shown
// offscreen. Controls are looked up by their object names.

#include "games/GameStore.h"
#include "games/GridPictures.h"
#include "games/PatternGrids.h"
#include "platform/RandomSource.h"
#include "session/BingoSession.h"
#include "support/FakeChat.h"
#include "support/FakeTimers.h"
#include "support/TempFolder.h"
#include "ui/BingoCardWindow.h"
#include "ui/CellLabel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace uitest {

inline const Grid<Colour> kCorners = Picture({"#...#", ".....", "..#..", ".....", "#...#"});
inline const Grid<Colour> kStamp = Picture({"##...", "##...", "..#..", ".....", "....."});

class MainWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        // The player's preferences of each test stay in its own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path() + "/settings");
        SaveBingoStore(folder.path(),
                       {{kCorners, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "Corners"},
                        {kStamp, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "Stamp"}});
        SaveJackPotStore(folder.path(),
                         {{"Cross", Picture({"..#..", "..#..", "#####", "..#..", "..#.."})}});
        room.transcript = "Alice: good evening all";
        session = std::make_unique<BingoSession>(std::make_unique<FakeChatLibrary>(room), timers,
                                                 random, folder.path());
        ASSERT_TRUE(session->startUp());
        window = std::make_unique<BingoCardWindow>(*session);
        window->show();
    }

    // A control of the main window's client area (the secondary windows use
    // some of the same names).
    template <typename Widget = QWidget>
    Widget* control(const QString& name) const {
        auto* widget = window->centralWidget()->findChild<Widget*>(name);
        if (!widget) throw std::runtime_error("no control " + name.toStdString());
        return widget;
    }

    QAction* menuItem(const QString& name) const {
        auto* action = window->menuBar()->findChild<QAction*>(name);
        if (!action) throw std::runtime_error("no menu item " + name.toStdString());
        return action;
    }

    CellLabel* cell(CellIndex i) const {
        return control<CellLabel>(QStringLiteral("Label3(%1)").arg(i));
    }

    void click(const QString& name) const {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }

    void clickCell(CellIndex i) const { QTest::mouseClick(cell(i), Qt::LeftButton); }

    void typeHost(const QString& host) const {
        QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtHost")), host);
    }

    QByteArray cardText() const {
        QByteArray text;
        for (CellIndex i = 0; i < kCellCount; ++i) text += cell(i)->text().toLatin1() + ' ';
        return text;
    }

    TempFolder folder;
    FakeChatRoom room;
    FakeTimerSource timers;
    SeededRandom random{20240601};
    std::unique_ptr<BingoSession> session;
    std::unique_ptr<BingoCardWindow> window;
};

}  // namespace uitest
