// The chat pane beside the card: shown by default in an IRC room and as the
// player last chose; what is typed goes to the channel or one user, or is
// answered in the pane; the view keeps the player's place; chat shows as
// the plain text it is.

#include "MainWindowHarness.h"
#include "ui/PlayerSettings.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace uitest {
namespace {

class ChatPaneTest : public MainWindowTest {
public:
    void SetUp() override {
        room.roomState = "joined\t#bingo\tLuckyLou";
        MainWindowTest::SetUp();
    }

    QWidget* pane() const { return control(QStringLiteral("chatPane")); }
    QPlainTextEdit* view() const { return control<QPlainTextEdit>(QStringLiteral("txtChat")); }
    QLineEdit* input() const { return control<QLineEdit>(QStringLiteral("txtChatInput")); }
    // The session creates its chat watch after the poll, preview, claim wait,
    // host retry and send watch timers.
    FakeTimer& watchTimer() const { return *timers.timers.at(5); }

    // The pane shows new lines a moment after the chat gains them.
    void say(const QStringList& lines) {
        room.say(lines);
        watchTimer().fire();
        EXPECT_TRUE(QTest::qWaitFor([&] { return view()->toPlainText().endsWith(lines.last()); }))
            << "not shown: " << lines.last().toStdString();
    }

    void type(const QString& text) {
        input()->clear();
        QTest::keyClicks(input(), text);
        QTest::keyClick(input(), Qt::Key_Return);
    }
};

TEST_F(ChatPaneTest, ShowsInAnIrcRoomAndFollowsTheChat) {
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_TRUE(menuItem(QStringLiteral("mnuChat"))->isChecked());
    EXPECT_TRUE(watchTimer().active);
    EXPECT_TRUE(input()->isEnabled());
    say({"Bob: hello"});
    const QStringList shown = view()->toPlainText().split(u'\n');
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].endsWith(QStringLiteral(" Bob: hello"))) << shown[1].toStdString();
    EXPECT_EQ(shown[1].indexOf(u':'), 2);  // after the time stamp's hours
}

TEST_F(ChatPaneTest, TheChoiceOfViewChatIsKept) {
    menuItem(QStringLiteral("mnuChat"))->trigger();
    EXPECT_FALSE(pane()->isVisible());
    EXPECT_FALSE(watchTimer().active);
    window->close();
    QSettings store = OpenPlayerSettingsStore();
    EXPECT_EQ(LoadPlayerSettings(store).chatShown, std::optional<bool>(false));

    window = std::make_unique<BingoCardWindow>(*session);
    window->show();
    EXPECT_FALSE(pane()->isVisible());
    EXPECT_FALSE(menuItem(QStringLiteral("mnuChat"))->isChecked());
}

struct TypedCase {
    const char* name;
    QString typed;
    QList<SentMessage> sent;
    QString note;  // what the pane answers instead, in part
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class ChatPaneTyping : public ChatPaneTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ChatPaneTyping, SendsOrAnswersInThePane) {
    type(GetParam().typed);
    EXPECT_EQ(room.sent, GetParam().sent);
    if (GetParam().note.isEmpty()) {
        EXPECT_TRUE(input()->text().isEmpty());
    } else {
        EXPECT_EQ(input()->text(), GetParam().typed);  // kept to mend
        EXPECT_TRUE(view()->toPlainText().contains(GetParam().note)) << view()->toPlainText().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ChatPaneTyping,
    ::testing::Values(TypedCase{"Plain", "good luck all", {{"#bingo", "good luck all"}}, ""},
                      TypedCase{"Action", "/me dances", {{"#bingo", "\x01" "ACTION dances\x01"}}, ""},
                      TypedCase{"Private", "/msg Caller hi there", {{"Caller", "hi there"}}, ""},
                      TypedCase{"UnknownCommand", "/join #other", {}, "/join"},
                      TypedCase{"MissingText", "/msg Caller", {}, "/msg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatPaneTest, WithoutAChannelTheInputSaysWhyAndSendsNothing) {
    room.roomState = "demo";
    window = std::make_unique<BingoCardWindow>(*session);
    window->show();
    EXPECT_FALSE(pane()->isVisible());  // a demo room shows the card alone
    menuItem(QStringLiteral("mnuChat"))->trigger();
    EXPECT_FALSE(input()->isEnabled());
    EXPECT_FALSE(input()->placeholderText().isEmpty());
    EXPECT_EQ(session->sendChatInput(QStringLiteral("hello")), ChatSendResult::NoChannel);
    EXPECT_TRUE(room.sent.isEmpty());
}

TEST_F(ChatPaneTest, AViewScrolledBackStaysWhereThePlayerLeftIt) {
    window->resize(900, 400);
    QStringList many;
    for (int i = 0; i < 200; ++i) many.append(QStringLiteral("Bob: line %1").arg(i));
    say(many);
    QScrollBar* bar = view()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(bar->maximum() / 2);
    const int kept = bar->value();
    say({"Bob: more", "Bob: and more"});
    EXPECT_EQ(bar->value(), kept);

    bar->setValue(bar->maximum());
    say({"Bob: the end"});
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ChatPaneTest, MarkupAndAddressesShowAsTheTextTheyAre) {
    say({"Bob: <b>big</b> <a href=\"http://x.test/\">click</a> http://x.test/"});
    EXPECT_TRUE(view()->toPlainText().endsWith(
        QStringLiteral("Bob: <b>big</b> <a href=\"http://x.test/\">click</a> http://x.test/")));
    for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            EXPECT_FALSE(fragment.fragment().charFormat().isAnchor());
}

}  // namespace
}  // namespace uitest
