// The player's preferences survive a restart: the window's place and size,
// "Stay On Top" (it used to be switched on at every start), "Read Calls
// Aloud", the host and the last games chosen; a damaged settings file gives
// the defaults.

#include "MainWindowHarness.h"
#include "ui/PlayerSettings.h"

#include <QComboBox>
#include <QFile>

namespace uitest {
namespace {

class PlayerSettingsTest : public MainWindowTest {
protected:
    // Ends the program as the player does and starts it again in the same
    // folder, with the same settings store.
    void restart() {
        window->close();
        window.reset();
        session.reset();
        session = std::make_unique<BingoSession>(std::make_unique<FakeChatLibrary>(room), timers, random,
                                                 folder.path());
        ASSERT_TRUE(session->startUp());
        window = std::make_unique<BingoCardWindow>(*session);
        window->restoreLastGames();
        window->show();
    }
    QString selectorText(const char* name) const {
        return control<QComboBox>(QString::fromLatin1(name))->currentText();
    }
};

TEST_F(PlayerSettingsTest, WhatThePlayerSetIsThereAfterARestart) {
    menuItem("mnuStay")->trigger();
    menuItem("mnuReadCalls")->trigger();
    typeHost(QStringLiteral("Hosty"));
    session->pickBingoSelectorItem(1);  // "Stamp"
    session->pickJackPotSelectorItem(0);  // "Cross"
    window->resize(window->width() + 37, window->height() + 23);
    const QSize size = window->size();

    restart();

    EXPECT_FALSE(menuItem("mnuStay")->isChecked());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(menuItem("mnuReadCalls")->isChecked());
    EXPECT_EQ(control<QLineEdit>("txtHost")->text(), "Hosty");
    EXPECT_EQ(selectorText("Combo1"), "Stamp");
    EXPECT_EQ(selectorText("Combo2"), "Cross");
    EXPECT_EQ(window->size(), size);
}

// A win puts the selector back to "<Select One>"; the game the player chose
// is what the next run offers, a built-in one by its name.
TEST_F(PlayerSettingsTest, TheLastGameChosenIsKeptThroughAWin) {
    session->setBingoGameText(QStringLiteral("1 Line Hard"));
    session->setBingoGameText(kSelectOne);
    restart();
    EXPECT_EQ(selectorText("Combo1"), "1 Line Hard");
    EXPECT_TRUE(menuItem("mnuStay")->isChecked());  // the default stays on
}

TEST_F(PlayerSettingsTest, ADamagedSettingsFileGivesTheDefaults) {
    window->close();
    QFile file(folder.path() + "/settings/quorvane/quorvane.conf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[window]\ngeometry=\x01\x02garbage\nstayOnTop=purple\nchatShown=maybe\n[play]\nhost=");
    file.write(QByteArray(5000, 'h'));
    file.write("\nbingoGame=\xff\xfe\n");
    file.close();

    QSettings store = OpenPlayerSettingsStore();
    const PlayerSettings read = LoadPlayerSettings(store);
    EXPECT_TRUE(read.stayOnTop);
    EXPECT_FALSE(read.readCallsAloud);
    EXPECT_FALSE(read.chatShown.has_value());  // no choice made: the room decides
    EXPECT_EQ(read.host, QString());
    restart();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(menuItem("mnuStay")->isChecked());
}

}  // namespace
}  // namespace uitest
