// The chat room's state on the status line: each state in the words the
// player reads (and a screen reader says), the longer text in the tooltip,
// hostile text kept plain, nothing from a library that does not tell; and
// trusting a server's certificate after seeing it, which pins its
// fingerprint for that server and opens the room again.

#include "AnswerWhenShown.h"
#include "FakePasswordStore.h"
#include "MainWindowHarness.h"
#include "ui/LinkStateItem.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace {

using uitest::AnswerWhenShown;

// A 64-character fingerprint, 32 'A' then 32 '7', and a different pinned one of 64 'B'; the box is
// expected to show them as colon-separated pairs beginning "AA:AA:" and "BB:BB:".
const QByteArray kFingerprint = QByteArray(32, 'A') + QByteArray(32, '7');
const QByteArray kPinned = QByteArray(64, 'B');

// Builds the tab-separated state for an untrusted certificate: kind, reason, a number, host, port,
// subject, issuer, validity start and end, current fingerprint and, last, the pinned fingerprint,
// left empty when none is pinned.
QByteArray untrusted(const QByteArray& pinned = {}) {
    return "untrusted\tcertificate changed\t4\tirc.example.net\t6697\tCN=irc.example.net\tCN=Example CA\t"
           "2026-01-01T00:00:00Z\t2026-12-31T23:59:59Z\t" +
           kFingerprint + '\t' + pinned;
}

class LinkStateTest : public uitest::MainWindowTest {
public:
    void SetUp() override {
        // As in the chat room dialog tests, the configuration home is moved to the temporary
        // folder before the window is built, so the pin is written there.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        MainWindowTest::SetUp();
        window->setPasswordStore(store);
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    // Sets what the fake room reports and asks the status item to read it again right away;
    // std::nullopt stands for a library that reports no state.
    void showState(const std::optional<QByteArray>& state) {
        room.roomState = state;
        window->statusBar()->findChild<LinkStateItem*>()->refresh();
    }
    QLabel* stateLabel() const { return window->statusBar()->findChild<QLabel*>(QStringLiteral("lblLinkState")); }
    QPushButton* trustButton() const {
        return window->statusBar()->findChild<QPushButton*>(QStringLiteral("btnTrustCertificate"));
    }
    QByteArray settingsFile() const { return config.readBytes(QStringLiteral("quorvane/wadapi.conf")); }

    // Presses "Trust this certificate…" and answers the box; its text.
    QString trustAnswering(QMessageBox::StandardButton choice) {
        QString text;
        AnswerWhenShown<QMessageBox> answer([&](QMessageBox& box) {
            text = box.text();
            // Every box must use plain text, since subject, issuer and reason come from the
            // server.
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            box.button(choice)->click();
        });
        // Clicking the trust button opens the box; the answer armed above picks `choice` and
        // records the box's text.
        QTest::mouseClick(trustButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.answered());
        return text;
    }

    TempFolder config;
    uitest::FakePasswordStore store;
};

struct StateCase {
    const char* state;
    const char* text;
};

class LinkStateWords : public LinkStateTest, public ::testing::WithParamInterface<StateCase> {};

// The same words serve as the label's text and its accessible name, and none of these states shows
// the trust button.
TEST_P(LinkStateWords, AreShownAsTextAndAccessibleName) {
    showState(QByteArray(GetParam().state));
    EXPECT_FALSE(stateLabel()->isHidden());
    EXPECT_EQ(stateLabel()->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(stateLabel()->accessibleName(), QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(trustButton()->isHidden());
}

// Fields are tab-separated; a lost connection's third field, 8, becomes "trying again in 8 s", and
// the untrusted case with no certificate fields still leaves the trust button hidden.
INSTANTIATE_TEST_SUITE_P(
    States, LinkStateWords,
    ::testing::Values(StateCase{"demo", "Demo room"}, StateCase{"file", "Reading a chat file"},
                      StateCase{"connecting\tirc.example.net", "Connecting to irc.example.net…"},
                      StateCase{"joined\t#bingo\tLuckyLou", "In #bingo as LuckyLou"},
                      StateCase{"lost\tconnection reset\t8", "Connection lost (connection reset) — trying again in 8 s"},
                      StateCase{"untrusted\tself-signed certificate\t4", "Certificate not trusted: self-signed certificate"},
                      StateCase{"stopped\tevery nick refused", "Stopped: every nick refused"}));

TEST_F(LinkStateTest, IsHiddenWhenTheLibraryDoesNotTell) {
    showState(QByteArray("demo"));
    ASSERT_TRUE(window->statusBar()->findChild<LinkStateItem*>()->isVisible());
    // With no state from the library the whole item is hidden, not just its text.
    showState(std::nullopt);
    EXPECT_FALSE(window->statusBar()->findChild<LinkStateItem*>()->isVisible());
}

TEST_F(LinkStateTest, TooltipNamesServerNickAndReasonAndKeepsHostileTextPlain) {
    QDir(config.path()).mkpath(QStringLiteral("quorvane"));
    config.writeBytes(QStringLiteral("quorvane/wadapi.conf"),
                      "WADAPI_ROOM = irc\nWADAPI_IRC_URL = ircs://irc.example.net/#bingo\nWADAPI_IRC_NICK = LuckyLou\n");
    // The item reads the room from the file written above; the URL gives no port, yet the tooltip
    // is expected to show 6697, the port used with ircs.
    window->statusBar()->findChild<LinkStateItem*>()->readConfiguredRoom();
    showState(QByteArray("lost\ttimed out\t8"));
    const QString tip = stateLabel()->toolTip();
    for (const char* part : {"Server: irc.example.net:6697", "Channel: #bingo", "Nick: LuckyLou", "Reason: timed out"})
        EXPECT_TRUE(tip.contains(QLatin1String(part))) << part << " in " << tip.toStdString();

    // Markup in a reason is shown literally in the plain-text label, while the tooltip must carry
    // it escaped, as "&lt;img src=x&gt;".
    showState(QByteArray("stopped\t<img src=x><b>bold</b>"));
    EXPECT_EQ(stateLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(stateLabel()->text(), "Stopped: <img src=x><b>bold</b>");
    EXPECT_TRUE(stateLabel()->toolTip().contains("&lt;img src=x&gt;")) << stateLabel()->toolTip().toStdString();
}

TEST_F(LinkStateTest, TrustingTheCertificatePinsItForThatServerAndOpensTheRoomAgain) {
    showState(untrusted());
    ASSERT_FALSE(trustButton()->isHidden());
    EXPECT_EQ(trustButton()->text(), "Trust this certificate…");

    // Yes trusts the certificate; the text is checked for host and port, subject, issuer, both
    // validity ends and the fingerprint.
    const QString text = trustAnswering(QMessageBox::Yes);

    for (const char* part : {"irc.example.net:6697", "Subject: CN=irc.example.net", "Issuer: CN=Example CA",
                             "2026-01-01T00:00:00Z", "2026-12-31T23:59:59Z"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    EXPECT_TRUE(text.contains("AA:AA:")) << text.toStdString();
    // The pin is written as host:port=fingerprint and is the only line, since the file was empty
    // before, and the room is started a second time.
    EXPECT_EQ(settingsFile(), "WADAPI_IRC_PINNED_CERT = irc.example.net:6697=" + kFingerprint + "\n");
    EXPECT_EQ(room.inits, 2);
}

TEST_F(LinkStateTest, AChangedCertificateShowsBothFingerprintsAndNoKeepsEverything) {
    // With a pinned fingerprint present, the box must say the certificate has changed and show the
    // trusted and the current fingerprints.
    showState(untrusted(kPinned));

    const QString text = trustAnswering(QMessageBox::No);

    EXPECT_TRUE(text.contains("has changed")) << text.toStdString();
    EXPECT_TRUE(text.contains("Fingerprint you trusted (SHA-256): BB:BB:")) << text.toStdString();
    EXPECT_TRUE(text.contains("Fingerprint now (SHA-256): AA:AA:")) << text.toStdString();
    // No leaves everything as it was: no file is written and the room keeps its single start.
    EXPECT_TRUE(settingsFile().isEmpty());
    EXPECT_EQ(room.inits, 1);
}

}  // namespace
