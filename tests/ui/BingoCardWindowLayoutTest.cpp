// The main window as the player and automation see it: every control under
// its name with its caption, accessible name and place, the menu tree, and
// the values it shows right after start-up.

#include "MainWindowHarness.h"
#include "ui/StayOnTop.h"
#include "ui/Twips.h"
#include "wincheck/LineOverlays.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include <optional>

namespace uitest {
namespace {

// Labels, buttons and frames show a caption; text boxes and selectors don't.
std::optional<QString> CaptionOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    return std::nullopt;
}

// What a screen reader or automation knows a control by: its accessible
// name, and the names of the labels it is labelled by (on Linux an editable
// selector's name is its text, so its label is what names it).
QStringList AccessibleNames(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) return {};
    QStringList names{face->text(QAccessible::Name)};
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

QRect Pixels(const QRect& twips) {
    return {TwipsToPixels(twips.left()), TwipsToPixels(twips.top()), TwipsToPixels(twips.width()),
            TwipsToPixels(twips.height())};
}

struct ControlCase {
    const char* name;
    const char* caption;  // the accessible name as well
    QRect twips;          // left, top, width, height within the parent; empty: not checked
};

const ControlCase kControls[] = {
    {"Frame3", "Bingo Card", {120, 120, 1455, 1815}},
    {"Label4(0)", "B", {120, 240, 255, 255}},
    {"Label4(2)", "N", {600, 240, 255, 255}},
    {"Label4(4)", "O", {1080, 240, 255, 255}},
    {"Command3", "Clear Card", {1680, 240, 1095, 255}},
    {"Command4", "New Card", {1680, 600, 1095, 255}},
    {"Command9", "Get Numbers", {1680, 960, 1095, 255}},
    {"Command7", "Register Card", {1680, 1320, 1095, 375}},
    {"Command6", "Auto Off", {1680, 1800, 1095, 255}},
    {"Command8", "Close", {1680, 2160, 1095, 255}},
    {"Command1", "Bingo", {1680, 2520, 1095, 495}},
    {"Command2", "JackPot", {1680, 3120, 1095, 495}},
    {"Command11", "JackPot Off", {1680, 3720, 1095, 255}},
    {"Label1", "Bingo Game:", {120, 1920, 1095, 255}},
    {"Combo1", "Bingo Game:", {50, 2160, 1575, 315}},
    {"Label2", "JackPot Game:", {120, 2450, 1215, 255}},
    {"Combo2", "JackPot Game:", {50, 2640, 1575, 315}},
    {"Frame1", "Host", {120, 3000, 1455, 975}},
    {"txtHost", "Host", {}},
    {"Command5", "Get Host", {}},
    {"Label5", "Numbers Called", {}},
    {"Label19", "0", {}},
    {"Label18", "Numbers Left", {}},
    {"Label20", "75", {}},
    {"Label21", "Card Registered", {1560, 0, 1215, 255}},
};

TEST_F(MainWindowTest, EveryControlHasItsNameCaptionAccessibleNameAndPlace) {
    EXPECT_EQ(window->windowTitle(), "Bingo Card");
    EXPECT_EQ(window->centralWidget()->size(), QSize(TwipsToPixels(2850), TwipsToPixels(4350)));
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = control(c.name);
        if (const auto caption = CaptionOf(widget)) {
            EXPECT_EQ(*caption, c.caption);
        }
        EXPECT_TRUE(AccessibleNames(widget).contains(c.caption))
            << AccessibleNames(widget).join('|').toStdString();
        if (!c.twips.isEmpty()) {
            EXPECT_EQ(widget->geometry(), Pixels(c.twips));
        }
    }
    EXPECT_TRUE(control<QComboBox>("Combo1")->isEditable());
    EXPECT_EQ(control<QLabel>("Label1")->buddy(), control("Combo1"));
    EXPECT_EQ(control<QLabel>("Label2")->buddy(), control("Combo2"));
}

// Automation reads each count as the label right of its caption on one row.
TEST_F(MainWindowTest, EachCountStandsRightOfItsCaptionOnTheSameRow) {
    const std::pair<const char*, const char*> rows[] = {{"Label5", "Label19"},
                                                        {"Label18", "Label20"}};
    for (const auto& [captionName, countName] : rows) {
        SCOPED_TRACE(countName);
        const QRect caption = control(captionName)->geometry();
        const QRect count = control(countName)->geometry();
        EXPECT_EQ(caption.top(), TwipsToPixels(4080));
        EXPECT_EQ(count.top(), caption.top());
        EXPECT_GT(count.left(), caption.right());
        EXPECT_LE(count.right(), window->centralWidget()->width());
    }
}

TEST_F(MainWindowTest, CellsShowTheCardAndEachOverlayLiesHiddenOverItsCell) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell(i)->geometry(),
                  Pixels({120 + 240 * columnOf(i), 480 + 240 * rowOf(i), 255, 255}));
        EXPECT_EQ(cell(i)->text(), session->card().CellNumber(i));
        EXPECT_EQ(cell(i)->background(), session->card().MarkColour(i));
    }
    EXPECT_EQ(cell(kCentreCell)->text(), "FS");
    for (const CardLine& line : kCardLines) {
        for (const LineOverlays::Element& e : session->overlays().overlay(line.id)) {
            const QString name =
                QStringLiteral("Label%1(%2)").arg(LineOverlays::labelNumber(line.id)).arg(e.index);
            SCOPED_TRACE(name.toStdString());
            auto* overlay = control<CellLabel>(name);
            EXPECT_EQ(overlay->geometry(), cell(e.cell)->geometry());
            EXPECT_TRUE(overlay->isHidden());
            EXPECT_EQ(overlay->background(), LineOverlays::background(e.cell));
            EXPECT_EQ(overlay->text(), session->card().CellNumber(e.cell));
        }
    }
}

TEST_F(MainWindowTest, MenuBarHoldsFileSettingsAndGameInOrder) {
    struct MenuCase {
        const char* menu;
        const char* title;
        QStringList items;  // "name caption"; "name -" for a separator
    };
    const MenuCase menus[] = {
        {"mnuFile",
         "File",
         {"mnuSave Save Card", "mnuLoad Load Card", "mnuSpace -", "mnuExit Exit"}},
        {"mnuSettings",
         "Settings",
         {"mnuStay Stay On Top", "mnuSetSpace -", "mnuAuto Auto Get Numbers", "mnuSpaceJP -",
          "mnuJackpotOff JackPot Off", "mnuSpace2 -", "mnuRecover Recover"}},
        {"mnuGame",
         "Game",
         {"mnuBingo Bingo Game", "mnuSpaceing -", "mnuJackpot JackPot Game", "mnuSpppaaccing -",
          "mnuCalled Numbers Called"}},
    };
    QStringList bar;
    for (QAction* action : window->menuBar()->actions()) bar << action->text();
    EXPECT_EQ(bar, (QStringList{"File", "Settings", "Game"}));
    for (const MenuCase& m : menus) {
        SCOPED_TRACE(m.menu);
        auto* menu = window->menuBar()->findChild<QMenu*>(m.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), m.title);
        QStringList items;
        for (QAction* a : menu->actions())
            items << a->objectName() + ' ' + (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, m.items);
    }
    EXPECT_TRUE(menuItem("mnuStay")->isCheckable());
    EXPECT_TRUE(menuItem("mnuAuto")->isCheckable());
}

TEST_F(MainWindowTest, NumberMenusArePopUpsOutsideTheMenuBar) {
    const char* titles[] = {"Number 1", "Number 2", "Number 3", "Number 4", "number 5"};
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuNumber%1").arg(column + 1));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), titles[column]);
        EXPECT_FALSE(window->menuBar()->actions().contains(menu->menuAction()));
        ASSERT_EQ(menu->actions().size(), 15);
        EXPECT_EQ(menu->actions().first()->objectName(),
                  QStringLiteral("mnu%1(1)").arg(column + 1));
        EXPECT_EQ(menu->actions().first()->text(),
                  QString::number(column * 15 + 1).rightJustified(2, '0'));
        EXPECT_EQ(menu->actions().last()->text(), QString::number(column * 15 + 15));
    }
}

TEST_F(MainWindowTest, StartsWithAutoOffNothingSelectedAndOnTop) {
    EXPECT_EQ(control<QAbstractButton>("Command6")->text(), "Auto Off");
    EXPECT_FALSE(menuItem("mnuAuto")->isChecked());
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "<Select One>");
    EXPECT_EQ(control<QComboBox>("Combo2")->currentText(), "<Select One>");
    EXPECT_TRUE(control("Label21")->isHidden());
    EXPECT_TRUE(menuItem("mnuStay")->isChecked());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (const char* name : {"Combo1", "Combo2", "Command3", "Command4", "Command9"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;
}

TEST_F(MainWindowTest, SelectorsListTheStoredGames) {
    auto* bingo = control<QComboBox>("Combo1");
    auto* jackPot = control<QComboBox>("Combo2");
    ASSERT_EQ(bingo->count(), 2);
    EXPECT_EQ(bingo->itemText(0), "Corners");
    EXPECT_EQ(bingo->itemText(1), "Stamp");
    ASSERT_EQ(jackPot->count(), 1);
    EXPECT_EQ(jackPot->itemText(0), "Cross");
}

TEST_F(MainWindowTest, StayOnTopMenuItemTogglesTheHintAndKeepsTheWindowShown) {
    menuItem("mnuStay")->trigger();
    EXPECT_FALSE(menuItem("mnuStay")->isChecked());
    EXPECT_FALSE(session->state().values().stayOnTop);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());

    menuItem("mnuStay")->trigger();
    EXPECT_TRUE(menuItem("mnuStay")->isChecked());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
}

TEST(StayOnTop, HiddenWindowStaysHidden) {
    QWidget window;
    SetStayOnTop(&window, true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isHidden());
    SetStayOnTop(&window, false);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isHidden());
}

}  // namespace
}  // namespace uitest
