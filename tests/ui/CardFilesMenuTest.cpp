// The File and Settings menu commands that touch files: the card file
// dialogs (filter, extension, cancel) and the message boxes that report a
// file that could not be read or written.

#include "AnswerWhenShown.h"
#include "MainWindowHarness.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <functional>

namespace uitest {
namespace {

// Answers the next file dialog with `path`, or cancels it when `path` is empty.
class ChooseFile {
public:
    // Records the dialog's filters and suffix before answering, so tests see them even when the
    // dialog is cancelled.
    explicit ChooseFile(const QString& path)
        : answer_([this, path](QFileDialog& dialog) {
              filters_ = dialog.nameFilters();
              suffix_ = dialog.defaultSuffix();
              // An empty path rejects, as the Cancel button would.
              if (path.isEmpty()) return dialog.reject();
              dialog.selectFile(path);
              static_cast<QDialog&>(dialog).accept();  // QFileDialog's own checks run
          }) {}

    bool answered() const { return answer_.answered(); }
    QStringList filters() const { return filters_; }
    QString suffix() const { return suffix_; }

private:
    // Declared before answer_, so they are constructed before the lambda that writes them and
    // destroyed after it.
    QStringList filters_;
    QString suffix_;
    AnswerWhenShown<QFileDialog> answer_;
};

// Answers the next message box and returns its text ("" when none came).
class ReadMessage {
public:
    // text_ stays empty if no message box is shown.
    ReadMessage()
        : answer_([this](QMessageBox& box) {
              text_ = box.text();
              box.accept();
          }) {}
    QString text() const { return text_; }

private:
    QString text_;
    AnswerWhenShown<QMessageBox> answer_;
};

TEST_F(MainWindowTest, SavedCardLoadsBackThroughTheDialogs) {
    const QByteArray saved = cardText();
    {
        ChooseFile choose(folder.file("tonight"));
        menuItem("mnuSave")->trigger();
        ASSERT_TRUE(choose.answered());
        EXPECT_EQ(choose.filters(), QStringList{"Bingo Card Files (*.crd)"});
        EXPECT_EQ(choose.suffix(), "crd");
    }
    // The name was chosen without an extension; the dialog's default suffix appends .crd.
    ASSERT_TRUE(QFile::exists(folder.file("tonight.crd"))) << "the extension is added";

    click("Command4");
    // ASSERT ensures the card really changed, so the later equality proves the load restored it.
    ASSERT_NE(cardText(), saved);
    {
        ChooseFile choose(folder.file("tonight.crd"));
        menuItem("mnuLoad")->trigger();
        ASSERT_TRUE(choose.answered());
        EXPECT_EQ(choose.filters(), QStringList{"Bingo Card Files (*.crd)"});
    }
    EXPECT_EQ(cardText(), saved);
}

TEST_F(MainWindowTest, CancelledCardDialogsChangeNothing) {
    const QByteArray card = cardText();
    for (const char* item : {"mnuSave", "mnuLoad"}) {
        SCOPED_TRACE(item);
        ReadMessage message;
        // An empty path makes the dialog cancel.
        ChooseFile cancel({});
        menuItem(item)->trigger();
        EXPECT_TRUE(cancel.answered());
        // Cancelling raises no message box.
        EXPECT_EQ(message.text(), "");
    }
    EXPECT_EQ(cardText(), card);
    // A cancelled save leaves no card file behind.
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.crd"}).isEmpty());
}

TEST_F(MainWindowTest, FileProblemsAreShownInAMessageBox) {
    // A card file with only two number lines, which loading must report as a problem.
    folder.writeBytes("short.crd", "\"01\"\r\n\"02\"\r\n");
    const struct {
        const char* name;
        std::function<void()> command;
    } problems[] = {
        {"damaged card file",
         [this] {
             ChooseFile choose(folder.file("short.crd"));
             menuItem("mnuLoad")->trigger();
         }},
        {"no recovery files", [this] { menuItem("mnuRecover")->trigger(); }},
        {"recovery files not written",
         [this] {
             // Emits the session's signal directly to stand for a write that failed.
             emit session->fileProblem("The recovery files could not be written: disk full");
         }},
    };
    const QByteArray card = cardText();
    for (const auto& problem : problems) {
        SCOPED_TRACE(problem.name);
        ReadMessage message;
        problem.command();
        EXPECT_FALSE(message.text().isEmpty());
        // No reported problem may alter the card on screen.
        EXPECT_EQ(cardText(), card);
    }
}

}  // namespace
}  // namespace uitest
