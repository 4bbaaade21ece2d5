// Closing the program while a claim or registration still waits in the chat
// library's queue asks first, whichever way the player closes: "Wait" (the
// default, and Escape) keeps the program running, "Quit" closes it. With
// nothing waiting, or a library that sends at once, it closes unasked.

#include "AnswerWhenShown.h"
#include "MainWindowHarness.h"

#include <QMessageBox>
#include <QPushButton>

#include <functional>

namespace uitest {
namespace {

// Fixture for the close-with-something-waiting cases; a Bingo claim, JackPot claim or registration
// is queued by the test before it closes the window.
class UnsentQuit : public MainWindowTest {
protected:
    // The room is set to report per-message states, which is what lets a queued claim count as not
    // yet sent; the host text is the name the question quotes, as in "to Caller".
    void SetUp() override {
        MainWindowTest::SetUp();
        room.offersMessageStates = true;
        room.roomState = "lost\tconnection reset\t8";
        session->setHostText(QStringLiteral("Caller"));
        // Records the window's closed signal so each test can tell a real close from one the
        // player called off.
        QObject::connect(window.get(), &BingoCardWindow::closed, [this] { closed = true; });
    }

    // Finds a box button by caption with '&' mnemonic markers removed, so "&Wait" matches "Wait";
    // yields nullptr when no button has that caption.
    static QPushButton* button(QMessageBox& box, const QString& caption) {
        for (QAbstractButton* b : box.buttons())
            if (b->text().remove(QLatin1Char('&')) == caption) return qobject_cast<QPushButton*>(b);
        return nullptr;
    }

    bool closed = false;
};

enum class Answer { Quit, Wait, Escape };

// One row: the control that queues the message, the way the player closes, the answer given and
// the exact question expected.
struct QuitCase {
    const char* label;
    const char* sendButton;
    std::function<void(MainWindowTest&)> close;
    Answer answer;
    const char* question;
};

// Lets gtest name a failing row by its label instead of dumping the struct.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.label; }

class UnsentQuitQuestion : public UnsentQuit, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(UnsentQuitQuestion, AsksAndOnlyQuitCloses) {
    const QuitCase& c = GetParam();
    // Queues the message first, so the close below finds something still waiting.
    click(QString::fromLatin1(c.sendButton));
    QString asked;
    bool waitIsDefault = false;
    // The handler runs when the question box appears; it reads the text and the default and escape
    // buttons while the box still exists, then answers it.
    AnswerWhenShown<QMessageBox> answer([&](QMessageBox& box) {
        asked = box.text();
        QPushButton* wait = button(box, QStringLiteral("Wait"));
        // Wait must be both the default and the Escape button, so Enter and Escape alike keep the
        // program running.
        waitIsDefault = wait && box.defaultButton() == wait && box.escapeButton() == wait;
        if (c.answer == Answer::Escape)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            button(box, c.answer == Answer::Quit ? QStringLiteral("Quit") : QStringLiteral("Wait"))->click();
    });

    // The question is shown and answered inside this call, so every check below sees its outcome.
    c.close(*this);

    // Stops the row when no box appeared, since the remaining checks would then say nothing.
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(asked, QString::fromUtf8(c.question));
    EXPECT_TRUE(waitIsDefault);
    // Only Quit closes: for Wait and Escape, closed stays false and the window stays visible.
    EXPECT_EQ(closed, c.answer == Answer::Quit);
    EXPECT_EQ(window->isVisible(), c.answer != Answer::Quit);
}

void closeBox(MainWindowTest& t) { t.window->close(); }
void closeButton(MainWindowTest& t) { t.click(QStringLiteral("Command8")); }
void exitItem(MainWindowTest& t) { t.menuItem(QStringLiteral("mnuExit"))->trigger(); }

INSTANTIATE_TEST_SUITE_P(
    Closes, UnsentQuitQuestion,
    ::testing::Values(
        QuitCase{"BingoThenWait", "Command1", closeBox, Answer::Wait,
                 "A Bingo claim to Caller has not been sent yet. Quit anyway?"},
        QuitCase{"JackPotThenQuit", "Command2", exitItem, Answer::Quit,
                 "A JackPot claim to Caller has not been sent yet. Quit anyway?"},
        QuitCase{"RegistrationThenEscape", "Command7", closeButton, Answer::Escape,
                 "The card registration to Caller has not been sent yet. Quit anyway?"},
        QuitCase{"BingoThenQuit", "Command1", closeButton, Answer::Quit,
                 "A Bingo claim to Caller has not been sent yet. Quit anyway?"}),
    [](const auto& info) { return std::string(info.param.label); });

// The player waited; once the claim has left, closing asks nothing more.
TEST_F(UnsentQuit, AfterWaitingAndTheClaimLeavingItClosesUnasked) {
    click(QStringLiteral("Command1"));
    {
        // Kept in its own block so this answerer is gone before the second close; reject answers
        // as Escape does.
        AnswerWhenShown<QMessageBox> wait([](QMessageBox& box) { box.reject(); });
        window->close();
        ASSERT_TRUE(wait.answered());
    }
    ASSERT_FALSE(closed);

    // Marks the queued claim as written, so nothing is left waiting.
    room.messageStates[1] = ChatLibrary::MessageWritten;
    // Rejects any box that does appear, so the test cannot block; answered() staying false shows
    // none did.
    AnswerWhenShown<QMessageBox> unexpected([](QMessageBox& box) { box.reject(); });
    window->close();

    EXPECT_FALSE(unexpected.answered());
    EXPECT_TRUE(closed);
}

TEST_F(UnsentQuit, ALibraryThatSendsAtOnceClosesUnasked) {
    // Without message states the library counts as sending at once, so nothing is ever seen as
    // waiting.
    room.offersMessageStates = false;
    click(QStringLiteral("Command1"));
    AnswerWhenShown<QMessageBox> unexpected([](QMessageBox& box) { box.reject(); });
    window->close();

    EXPECT_FALSE(unexpected.answered());
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace uitest
