// Settings → "Chat Room…": what the player fills in lands in the chat
// library's settings file, the password in the secret store and never in
// the file, and the room opens again at once with the card kept; values the
// library would refuse are refused in words; a setting the environment gives
// is shown locked.

#include "AnswerWhenShown.h"
#include "FakePasswordStore.h"
#include "MainWindowHarness.h"
#include "ui/ChatRoomDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using uitest::AnswerWhenShown;

class ChatRoomDialogTest : public uitest::MainWindowTest {
public:
    void SetUp() override {
        // XDG_CONFIG_HOME is set before the base SetUp so that the window created there already
        // finds its settings inside the temporary `config` folder, and each test starts with no
        // settings file of its own.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        MainWindowTest::SetUp();
        room.offersPasswords = true;
        window->setPasswordStore(store);
    }
    void TearDown() override {
        // The process environment outlives a single test, so every variable a test may set is
        // cleared here; a leftover WADAPI_IRC_URL or WADAPI_IRC_NICK would lock fields in the
        // tests that run after it.
        for (const char* name : {"WADAPI_IRC_NICK", "WADAPI_IRC_URL"}) qunsetenv(name);
        qunsetenv("XDG_CONFIG_HOME");
    }

    std::unique_ptr<ChatRoomDialog> openDialog() {
        // Builds the dialog directly on the window's chat-room connector and the fake store, not
        // through the menu, so a test keeps the dialog after OK and can still ask it for
        // `result()` and `problems()`.
        return std::make_unique<ChatRoomDialog>(window->chatRoomConnector(), store, window.get());
    }
    template <typename Widget = QLineEdit>
    static Widget* field(const ChatRoomDialog& dialog, const char* name) {
        // Widgets are found by objectName; throwing instead of returning null turns a renamed
        // widget into a failure that names it, rather than a crash on the next dereference.
        auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
        if (!widget) throw std::runtime_error(std::string("no field ") + name);
        return widget;
    }
    static void type(const ChatRoomDialog& dialog, const char* name, const QString& text) {
        QLineEdit* edit = field(dialog, name);
        // Select-all then Delete empties the field with key events, so the clearing and the new
        // text reach the dialog as the player's own edits; with an empty `text` the field is
        // simply left empty, which the empty server and nick cases rely on.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static void fillIrcRoom(const ChatRoomDialog& dialog) {
        // Picks the IRC room and fills server, channel and nick with values the dialog accepts;
        // the parameterized cases start from this state and expect no problem before their one bad
        // value.
        field<QRadioButton>(dialog, "optIrcRoom")->click();
        type(dialog, "txtServer", QStringLiteral("irc.example.net"));
        type(dialog, "txtChannel", QStringLiteral("bingo"));
        type(dialog, "txtNick", QStringLiteral("LuckyLou"));
    }
    static void pressOk(const ChatRoomDialog& dialog) {
        // Clicks the OK button of the button box named "buttons" the way the player does, so
        // checking, saving and reopening all run from that click.
        field<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
    }
    // A test that expects nothing saved checks that this comes back empty.
    QByteArray settingsFile() const { return config.readBytes(QStringLiteral("quorvane/wadapi.conf")); }
    void writeSettingsFile(const QByteArray& bytes) const {
        // The subfolder is made first so a test can place a settings file before the dialog has
        // ever saved one.
        QDir(config.path()).mkpath(QStringLiteral("quorvane"));
        config.writeBytes(QStringLiteral("quorvane/wadapi.conf"), bytes);
    }

    TempFolder config;
    uitest::FakePasswordStore store;
};

// The menu opens the dialog modally, so its expectations run inside the AnswerWhenShown callback;
// with TLS checked by default the port shows 6697.
TEST_F(ChatRoomDialogTest, OpensFromTheSettingsMenu) {
    AnswerWhenShown<ChatRoomDialog> answer([](ChatRoomDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Chat Room");
        EXPECT_TRUE(field<QRadioButton>(dialog, "optDemoRoom")->isChecked());
        EXPECT_TRUE(field<QCheckBox>(dialog, "chkTls")->isChecked());
        EXPECT_EQ(field(dialog, "txtPort")->text(), "6697");
        dialog.reject();
    });
    menuItem(QStringLiteral("mnuChatRoom"))->trigger();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(room.inits, 1);  // cancelled: the room stays as it is
}

TEST_F(ChatRoomDialogTest, WritesTheRoomKeepsThePasswordOutOfTheFileAndOpensTheRoomAgain) {
    // The file holds a comment, an unrelated rate and an old plaintext password, so the test can
    // see that the first two survive in place, the password line is dropped and the dialog warns
    // about it when it opens.
    writeSettingsFile("# my own notes\nWADAPI_IRC_RATE = 0.5\nWADAPI_IRC_PASSWORD = old-one\n");
    const QByteArray card = cardText();
    auto dialog = openDialog();
    EXPECT_TRUE(field<QLabel>(*dialog, "lblPasswordInFile")->text().contains("holds a password"));
    fillIrcRoom(*dialog);
    // Unchecking TLS moves the untouched port from 6697 to 6667.
    field<QCheckBox>(*dialog, "chkTls")->click();
    EXPECT_EQ(field(*dialog, "txtPort")->text(), "6667");
    field<QCheckBox>(*dialog, "chkAllowPlainPassword")->click();
    type(*dialog, "txtAltNick", QStringLiteral("LuckyLou2"));
    type(*dialog, "txtPassword", QStringLiteral("s3cret"));
    // Index 1 chooses the server password, which shows up below in the store key ending ":server"
    // and in the library's ServerPassword slot.
    field<QComboBox>(*dialog, "cboPasswordKind")->setCurrentIndex(1);  // the server's
    pressOk(*dialog);
    // The fake store answers only from the event loop, so the password write and the room's
    // reopening happen once settle() runs the queued events.
    uitest::settle();

    EXPECT_EQ(settingsFile(),
              "# my own notes\n"
              "WADAPI_IRC_RATE = 0.5\n"
              "WADAPI_ROOM = irc\n"
              "WADAPI_IRC_URL = irc://irc.example.net:6667/#bingo\n"
              "WADAPI_IRC_NICK = LuckyLou\n"
              "WADAPI_IRC_ALT_NICK = LuckyLou2\n"
              "WADAPI_IRC_ALLOW_PLAIN_PASSWORD = 1\n");
    // The 0x0777 mask keeps the user, group and other bits of Qt's permission flags; the result
    // must be ReadUser|WriteUser, 0x0600, so only the user may read or write the file.
    EXPECT_EQ(QFileInfo(config.file(QStringLiteral("quorvane/wadapi.conf"))).permissions() & 0x0777,
              QFileDevice::ReadUser | QFileDevice::WriteUser);
    // The store key joins room kind, server, nick and password kind, as in
    // "irc:irc.example.net:LuckyLou:server"; the old file password is not carried over.
    EXPECT_EQ(store.entries, (QMap<QString, QString>{{"irc:irc.example.net:LuckyLou:server", "s3cret"}}));
    // One stop and a second start mean the room reopened once with the new settings, and the card
    // text compared below shows the card survived it.
    EXPECT_EQ(room.kills, 1);
    EXPECT_EQ(room.inits, 2);
    EXPECT_EQ(room.passwords.value(ChatLibrary::ServerPassword), "s3cret");
    EXPECT_EQ(cardText(), card);
}

TEST_F(ChatRoomDialogTest, WithoutASecretStoreTellsThePlayerAndUsesThePasswordForThisStartOnly) {
    // With `available` false every read, write and remove answers NoStore, which the dialog must
    // report to the player.
    store.available = false;
    auto dialog = openDialog();
    fillIrcRoom(*dialog);
    type(*dialog, "txtPassword", QStringLiteral("s3cret"));
    QString told;
    // The answer is armed before OK because the box opens during the click or once the store's
    // queued answer arrives; AnswerWhenShown records its text and accepts it.
    AnswerWhenShown<QMessageBox> answer([&told](QMessageBox& box) {
        told = box.text();
        box.accept();
    });
    pressOk(*dialog);
    uitest::settle();

    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(told.contains("no secret store")) << told.toStdString();
    // The password still reaches the library for this start, as an account password since the kind
    // selector is left at its first entry.
    EXPECT_EQ(room.passwords.value(ChatLibrary::AccountPassword), "s3cret");
    // Without a store the password does not fall back to the settings file either.
    EXPECT_FALSE(settingsFile().contains("s3cret"));
}

// A setting the player cannot change here does not keep the rest from being
// saved, even one the library will refuse (it says so when the room opens).
TEST_F(ChatRoomDialogTest, DoesNotJudgeWhatTheEnvironmentSets) {
    qputenv("WADAPI_IRC_URL", "ircs://irc.example.net/");  // no channel
    auto dialog = openDialog();
    field<QRadioButton>(*dialog, "optIrcRoom")->click();
    type(*dialog, "txtNick", QStringLiteral("LuckyLou"));
    // Only the nick is typed; server, port and channel are locked by the environment, so a URL
    // with no channel yields no problem here.
    EXPECT_EQ(dialog->problems(), QStringList());
}

TEST_F(ChatRoomDialogTest, RefusesABadPortInWordsAndSavesNothing) {
    auto dialog = openDialog();
    fillIrcRoom(*dialog);
    // 70000 is above 65535, the largest port number.
    type(*dialog, "txtPort", QStringLiteral("70000"));
    QString detail;
    AnswerWhenShown<QMessageBox> answer([&detail](QMessageBox& box) {
        detail = box.informativeText();
        box.accept();
    });
    pressOk(*dialog);

    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(detail, "Port: give a number from 1 to 65535.");
    // The box was answered but the dialog never accepted, so result() stays at QDialog's initial
    // Rejected value.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Nothing reaches the file and the room keeps its single start.
    EXPECT_TRUE(settingsFile().isEmpty());
    EXPECT_EQ(room.inits, 1);
}

TEST_F(ChatRoomDialogTest, ThePortFollowsTheTlsBoxUntilThePlayerTypesOne) {
    auto dialog = openDialog();
    fillIrcRoom(*dialog);
    QCheckBox* tls = field<QCheckBox>(*dialog, "chkTls");
    tls->click();
    EXPECT_EQ(field(*dialog, "txtPort")->text(), "6667");
    tls->click();
    EXPECT_EQ(field(*dialog, "txtPort")->text(), "6697");
    // Once the player types a port, the TLS box no longer changes it: toggling TLS below leaves
    // 7000.
    type(*dialog, "txtPort", QStringLiteral("7000"));
    tls->click();
    EXPECT_EQ(field(*dialog, "txtPort")->text(), "7000");
}

// One bad entry: the field's object name, the text typed into it after a valid fill, and the
// single problem the dialog must then report, prefixed by the field's caption.
struct BadValue {
    const char* field;
    const char* text;
    const char* problem;
};

class ChatRoomValues : public ChatRoomDialogTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ChatRoomValues, AreRefusedInWords) {
    auto dialog = openDialog();
    fillIrcRoom(*dialog);
    // A clean baseline is asserted so the one problem expected below can only come from the typed
    // value.
    ASSERT_EQ(dialog->problems(), QStringList());
    type(*dialog, GetParam().field, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(dialog->problems(), QStringList{QString::fromUtf8(GetParam().problem)});
}

// "0" and "66a" share the port message, as out of range and not a number; a nick may not start
// with a digit, and an alternative nick may hold only letters, digits, the listed brackets and
// symbols, and "-".
INSTANTIATE_TEST_SUITE_P(
    Fields, ChatRoomValues,
    ::testing::Values(BadValue{"txtServer", "", "Server: give the server's name, e.g. irc.example.net."},
                      BadValue{"txtServer", "irc example", "Server: \"irc example\" is not a server's name."},
                      BadValue{"txtPort", "0", "Port: give a number from 1 to 65535."},
                      BadValue{"txtPort", "66a", "Port: give a number from 1 to 65535."},
                      BadValue{"txtChannel", "#", "Channel: give the channel's name, e.g. #bingo."},
                      BadValue{"txtChannel", "#bin go", "Channel: \"#bin go\" may not hold blanks, commas or control characters."},
                      BadValue{"txtNick", "", "Nick: give the name to use in the chat."},
                      BadValue{"txtNick", "9lives", "Nick: \"9lives\" must start with a letter or one of [ ] \\ ` ^ _ { | }."},
                      BadValue{"txtAltNick", "Lou!", "Alternative nick: \"Lou!\" may hold only letters, digits and [ ] \\ ` ^ _ { | } -."}));

// The environment wins over the file: the nick field shows EnvLou although the file says FileLou.
TEST_F(ChatRoomDialogTest, LocksWhatTheEnvironmentSetsAndLeavesItOutOfTheFile) {
    qputenv("WADAPI_IRC_NICK", "EnvLou");
    qputenv("WADAPI_IRC_URL", "ircs://env.example.net:7000/#envroom");
    writeSettingsFile("WADAPI_IRC_NICK = FileLou\n");
    auto dialog = openDialog();
    QLineEdit* nick = field(*dialog, "txtNick");
    EXPECT_FALSE(nick->isEnabled());
    EXPECT_EQ(nick->text(), "EnvLou");
    EXPECT_EQ(field<QLabel>(*dialog, "lblSetBy_WADAPI_IRC_NICK")->text(), "Set by WADAPI_IRC_NICK in the environment");
    // One URL variable locks server, port, channel and the TLS box together, and its parts are
    // shown split, port 7000 taken from the URL.
    for (const char* name : {"txtServer", "txtPort", "txtChannel"}) EXPECT_FALSE(field(*dialog, name)->isEnabled()) << name;
    EXPECT_FALSE(field<QCheckBox>(*dialog, "chkTls")->isEnabled());
    EXPECT_EQ(field(*dialog, "txtServer")->text(), "env.example.net");
    EXPECT_EQ(field(*dialog, "txtPort")->text(), "7000");
    EXPECT_EQ(field<QLabel>(*dialog, "lblSetBy_WADAPI_IRC_URL")->text(), "Set by WADAPI_IRC_URL in the environment");

    // The locked fields ignore the typing, so only the room kind changes.
    fillIrcRoom(*dialog);  // typing into the locked nick does nothing
    pressOk(*dialog);
    uitest::settle();

    // The file keeps its FileLou line untouched and gains only WADAPI_ROOM; no value that came
    // from the environment is written, and the room reopens.
    EXPECT_EQ(settingsFile(), "WADAPI_IRC_NICK = FileLou\nWADAPI_ROOM = irc\n");
    EXPECT_EQ(room.inits, 2);
}

}  // namespace
