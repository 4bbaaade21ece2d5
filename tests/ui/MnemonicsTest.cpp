// Alt+letter in every window reaches one control, and none of them takes a
// letter of the window's menu bar: the same letter twice leaves the first
// press on one control and the second on the other (Alt+F used to move the
// focus to "JackPot Off" instead of opening the File menu).

#include "FakePasswordStore.h"
#include "MainWindowHarness.h"
#include "ui/ChatRoomDialog.h"
#include "ui/CalledWindow.h"
#include "ui/GameEditorWindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <functional>
#include <map>

namespace uitest {
namespace {

// The letter after a single "&", lower case; none for a caption without one.
QChar MnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// Every caption of the window that Alt+letter reaches, by its owner's name.
std::multimap<QChar, QString> Mnemonics(QWidget* top) {
    std::multimap<QChar, QString> found;
    auto add = [&found](const QString& caption, const QString& owner) {
        if (const QChar letter = MnemonicOf(caption); !letter.isNull()) found.emplace(letter, owner);
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->window() != top) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text(), w->objectName());
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            add(label->text(), w->objectName());
        if (auto* frame = qobject_cast<QGroupBox*>(w)) add(frame->title(), w->objectName());
    }
    if (auto* main = qobject_cast<QMainWindow*>(top))
        for (QAction* menu : main->menuBar()->actions()) add(menu->text(), menu->menu()->objectName());
    return found;
}

struct WindowCase {
    const char* name;
    std::function<QWidget*(BingoCardWindow&)> open;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class MnemonicsUnique : public MainWindowTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(MnemonicsUnique, NoLetterServesTwoControlsOrAControlAndAMenu) {
    window->setEditorWindows(MakeEditorWindows(*session, window.get()));
    QWidget* top = GetParam().open(*window);
    ASSERT_NE(top, nullptr);
    const std::multimap<QChar, QString> letters = Mnemonics(top);
    ASSERT_FALSE(letters.empty());
    for (auto it = letters.begin(); it != letters.end();) {
        const auto [first, last] = letters.equal_range(it->first);
        QStringList owners;
        for (auto i = first; i != last; ++i) owners << i->second;
        EXPECT_EQ(owners.size(), 1) << "Alt+" << QString(it->first).toStdString() << ": "
                                    << owners.join(QStringLiteral(", ")).toStdString();
        it = last;
    }
}

// The Chat Room dialog with its IRC fields in use.
QWidget* ChatRoomDialogOf(BingoCardWindow& window) {
    auto* store = new FakePasswordStore;
    auto* dialog = new ChatRoomDialog(window.chatRoomConnector(), *store, &window);
    store->setParent(dialog);
    return dialog;
}

// The "Auto On" caption is checked as well as "Auto Off".
QWidget* MainWindowWithAutoOn(BingoCardWindow& window) {
    window.findChild<QAction*>(QStringLiteral("mnuAuto"))->trigger();
    return &window;
}

QWidget* ByMenu(BingoCardWindow& window, const char* item, const char* name) {
    window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MnemonicsUnique,
    ::testing::Values(
        WindowCase{"BingoCard", [](BingoCardWindow& w) -> QWidget* { return &w; }},
        WindowCase{"BingoCardAutoOn", MainWindowWithAutoOn},
        WindowCase{"BingoGame", [](BingoCardWindow& w) { return ByMenu(w, "mnuBingo", "BingoGame"); }},
        WindowCase{"JackPotGame", [](BingoCardWindow& w) { return ByMenu(w, "mnuJackpot", "JackPotGame"); }},
        WindowCase{"Called", [](BingoCardWindow& w) { return ByMenu(w, "mnuCalled", "Called"); }},
        WindowCase{"ChatRoom", ChatRoomDialogOf}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
