// The main window as the player and automation see it: every control under
// its name with its caption and accessible name, the arrangement (what stands
// left of and above what), the menu tree, and the values it shows right
// after start-up.

#include "Arrangement.h"
#include "MainWindowHarness.h"
#include "ui/StayOnTop.h"
#include "wincheck/LineOverlays.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include <optional>

namespace uitest {
namespace {

// What a screen reader or automation knows a control by: its accessible
// name, and the names of the labels it is labelled by (on Linux an editable
// selector's name is its text, so its label is what names it).
QStringList AccessibleNames(QWidget* widget) {
    // A control without an accessible interface yields an empty list, which fails the contains
    // check below instead of crashing.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) return {};
    QStringList names{face->text(QAccessible::Name)};
    // Each Label relation pairs the labelling widget's interface with the relation flag; only its
    // name is kept.
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

struct ControlCase {
    const char* name;
    const char* caption;  // the accessible name as well
};

// Each label shares its caption with the control it names: the selectors and the host box have no
// caption of their own, so they must carry that text as an accessible name, directly or through
// their label.
const ControlCase kControls[] = {
    {"Frame3", "Bingo Card"},       {"Label4(0)", "B"},
    {"Label4(2)", "N"},             {"Label4(4)", "O"},
    {"Command3", "Clear Card"},     {"Command4", "New Card"},
    {"Command9", "Get Numbers"},    {"Command7", "Register Card"},
    {"Command6", "Auto Off"},       {"Command8", "Close"},
    {"Command1", "Bingo"},          {"Command2", "JackPot"},
    {"Command11", "JackPot Off"},   {"Label1", "Bingo Game:"},
    {"Combo1", "Bingo Game:"},      {"Label2", "JackPot Game:"},
    {"Combo2", "JackPot Game:"},    {"Frame1", "Host"},
    {"txtHost", "Host"},            {"Command5", "Get Host"},
    {"Label5", "Numbers Called"},   {"Label19", "0"},
    {"Label18", "Numbers Left"},    {"Label20", "75"},
    {"Label21", "Card Registered"},
};

TEST_F(MainWindowTest, EveryControlHasItsNameCaptionAndAccessibleName) {
    EXPECT_EQ(window->windowTitle(), "Bingo Card");
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = control(c.name);
        // Only labels, buttons and frames are checked for a caption; for the host box and the
        // selectors the accessible name alone is checked.
        if (const auto caption = VisibleCaption(widget)) {
            EXPECT_EQ(*caption, c.caption);
        }
        EXPECT_TRUE(AccessibleNames(widget).contains(c.caption))
            << AccessibleNames(widget).join('|').toStdString();
    }
    EXPECT_TRUE(control<QComboBox>("Combo1")->isEditable());
    // The buddy link is what lets the label name the selector and hand its mnemonic's focus to it.
    EXPECT_EQ(control<QLabel>("Label1")->buddy(), control("Combo1"));
    EXPECT_EQ(control<QLabel>("Label2")->buddy(), control("Combo2"));
}

// The card and the selectors and host below it on the left, the buttons top
// to bottom on the right, the counters along the bottom.
TEST_F(MainWindowTest, ControlsKeepTheirArrangement) {
    // Each pair reads as first left of second: the card and the lower-left controls against the
    // button column, and the counters in a row along the bottom.
    const std::pair<const char*, const char*> leftOf[] = {
        {"Frame3", "Command3"}, {"Combo1", "Command8"}, {"Frame1", "Command2"}, {"Label4(0)", "Label4(4)"},
        {"Label5", "Label19"},  {"Label19", "Label18"}, {"Label18", "Label20"},
    };
    // Each pair reads as first above second: the left column top to bottom, the button column from
    // the Registered label down to JackPot Off, and a column letter above its first cell.
    const std::pair<const char*, const char*> above[] = {
        {"Frame3", "Label1"},    {"Label1", "Combo1"},      {"Combo1", "Label2"},    {"Label2", "Combo2"},
        {"Combo2", "Frame1"},    {"txtHost", "Command5"},   {"Frame1", "Label5"},    {"Label21", "Command3"},
        {"Command3", "Command4"}, {"Command4", "Command9"}, {"Command9", "Command7"}, {"Command7", "Command6"},
        {"Command6", "Command8"}, {"Command8", "Command1"}, {"Command1", "Command2"}, {"Command2", "Command11"},
        {"Label4(0)", "Label3(0)"},
    };
    // LeftOf and Above need the two rectangles to share no pixel column or row, in window
    // coordinates, so touching is allowed but overlap fails.
    for (const auto& [a, b] : leftOf) EXPECT_TRUE(LeftOf(control(a), control(b))) << a << " left of " << b;
    for (const auto& [a, b] : above) EXPECT_TRUE(Above(control(a), control(b))) << a << " above " << b;
    // Each count on its caption's row.
    EXPECT_EQ(InWindow(control("Label19")).center().y(), InWindow(control("Label5")).center().y());
    EXPECT_EQ(InWindow(control("Label20")).center().y(), InWindow(control("Label18")).center().y());
}

// The claim buttons are the big ones; Register Card is taller than a plain one.
TEST_F(MainWindowTest, ClaimButtonsStandOutByHeightAndBoldness) {
    // Clear Card gives the plain button's height; Register Card must be taller, and each claim
    // button taller again.
    const int plain = control("Command3")->height();
    EXPECT_GT(control("Command7")->height(), plain);
    for (const char* claim : {"Command1", "Command2"}) {
        EXPECT_GT(control(claim)->height(), control("Command7")->height()) << claim;
        EXPECT_TRUE(control(claim)->font().bold()) << claim;
    }
}

TEST_F(MainWindowTest, CellsShowTheCardAndEachOverlayLiesHiddenOverItsCell) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        SCOPED_TRACE(i);
        // Cells are numbered down each column, so i + 5 is the next column and i + 1 the next row;
        // the guards stop at the last column and row.
        if (columnOf(i) < 4) {
            EXPECT_TRUE(LeftOf(cell(i), cell(i + 5)));
        }
        if (rowOf(i) < 4) {
            EXPECT_TRUE(Above(cell(i), cell(i + 1)));
        }
        EXPECT_EQ(cell(i)->width(), cell(i)->height()) << "square";
        EXPECT_EQ(cell(i)->text(), session->card().CellNumber(i));
        // Started up: every cell white but the marked free centre.
        EXPECT_EQ(cell(i)->background(), i == kCentreCell ? colours::Red : colours::White);
    }
    // The free centre shows FS instead of a number.
    EXPECT_EQ(cell(kCentreCell)->text(), "FS");
    for (const CardLine& line : kCardLines) {
        // Each line's overlay elements: an element carries both the index used in its label's name
        // and the card cell it covers.
        for (const LineOverlays::Element& e : session->overlays().overlay(line.id)) {
            const QString name =
                QStringLiteral("Label%1(%2)").arg(LineOverlays::labelNumber(line.id)).arg(e.index);
            SCOPED_TRACE(name.toStdString());
            auto* overlay = control<CellLabel>(name);
            // Hidden at start, yet already placed on its cell's geometry and showing its number,
            // so showing it later needs no further layout.
            EXPECT_EQ(overlay->geometry(), cell(e.cell)->geometry());
            EXPECT_TRUE(overlay->isHidden());
            // The red of the marked cells it covers, inside a light-cyan band.
            EXPECT_EQ(overlay->background(), colours::Red);
            EXPECT_EQ(overlay->edge(), colours::LightCyan);
            EXPECT_EQ(overlay->text(), session->card().CellNumber(e.cell));
        }
    }
}

// A bigger window gives a bigger card: the cells stay square and grow.
TEST_F(MainWindowTest, TheCardGrowsWithTheWindow) {
    const QSize before = cell(0)->size();
    // Doubling the size and processing events lets the layout run before the cell is measured
    // again.
    window->resize(window->size() * 2);
    QCoreApplication::processEvents();
    EXPECT_GT(cell(0)->width(), before.width());
    EXPECT_EQ(cell(0)->width(), cell(0)->height());
    EXPECT_TRUE(LeftOf(cell(0), cell(5)));
}

TEST_F(MainWindowTest, MenuBarHoldsFileViewSettingsGameAndHelpInOrder) {
    struct MenuCase {
        const char* menu;
        const char* title;
        QStringList items;  // "name caption"; "name -" for a separator
    };
    // Each menu's actions in order, separators included by object name, so a reordered, renamed or
    // missing entry fails.
    const MenuCase menus[] = {
        {"mnuFile",
         "File",
         {"mnuSave Save Card", "mnuLoad Load Card", "mnuSpace -", "mnuExit Exit"}},
        {"mnuView", "View", {"mnuChat Chat"}},
        {"mnuSettings",
         "Settings",
         {"mnuStay Stay On Top", "mnuSetSpace -", "mnuAuto Auto Get Numbers",
          "mnuReadCalls Read Calls Aloud", "mnuSpaceJP -",
          "mnuJackpotOff JackPot Off", "mnuSpace2 -", "mnuRecover Recover", "mnuSpaceChat -",
          "mnuChatRoom Chat Room…"}},
        {"mnuGame",
         "Game",
         {"mnuBingo Bingo Game", "mnuSpaceing -", "mnuJackpot JackPot Game", "mnuSpppaaccing -",
          "mnuCalled Numbers Called"}},
        {"mnuHelp", "Help", {"mnuHowToPlay How to Play", "mnuHelpSpace -", "mnuAbout About Quorvane", "mnuAboutQt About Qt"}},
    };
    QStringList bar;
    for (QAction* action : window->menuBar()->actions()) bar << WithoutMnemonic(action->text());
    EXPECT_EQ(bar, (QStringList{"File", "View", "Settings", "Game", "Help"}));
    for (const MenuCase& m : menus) {
        SCOPED_TRACE(m.menu);
        auto* menu = window->menuBar()->findChild<QMenu*>(m.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(WithoutMnemonic(menu->title()), m.title);
        QStringList items;
        for (QAction* a : menu->actions()) {
            // Text after a tab is the shortcut shown beside the caption, so only the part before
            // the first tab is compared.
            const QString caption = WithoutMnemonic(a->text()).section(QLatin1Char('\t'), 0, 0);
            items << a->objectName() + ' ' + (a->isSeparator() ? QStringLiteral("-") : caption);
        }
        EXPECT_EQ(items, m.items);
    }
    // The three toggles must be checkable for their checked state to mean anything.
    EXPECT_TRUE(menuItem("mnuStay")->isCheckable());
    EXPECT_TRUE(menuItem("mnuAuto")->isCheckable());
    EXPECT_TRUE(menuItem("mnuChat")->isCheckable());
}

TEST_F(MainWindowTest, NumberMenusArePopUpsOutsideTheMenuBar) {
    const char* titles[] = {"Number 1", "Number 2", "Number 3", "Number 4", "number 5"};
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuNumber%1").arg(column + 1));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), titles[column]);
        // Not reachable from the menu bar: these menus only pop up from a right-click on a cell.
        EXPECT_FALSE(window->menuBar()->actions().contains(menu->menuAction()));
        // Fifteen numbers per column: column c runs from c*15+1 to c*15+15, so column 4 ends at
        // 75.
        ASSERT_EQ(menu->actions().size(), 15);
        EXPECT_EQ(menu->actions().first()->objectName(),
                  QStringLiteral("mnu%1(1)").arg(column + 1));
        // Only the first entry is padded to two digits: column 0 shows 01, while column 4's 61 is
        // unchanged.
        EXPECT_EQ(menu->actions().first()->text(),
                  QString::number(column * 15 + 1).rightJustified(2, '0'));
        EXPECT_EQ(menu->actions().last()->text(), QString::number(column * 15 + 15));
    }
}

TEST_F(MainWindowTest, StartsWithAutoOffNothingSelectedAndOnTop) {
    EXPECT_EQ(VisibleCaption(control("Command6")), "Auto Off");
    EXPECT_FALSE(menuItem("mnuAuto")->isChecked());
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "<Select One>");
    EXPECT_EQ(control<QComboBox>("Combo2")->currentText(), "<Select One>");
    EXPECT_TRUE(control("Label21")->isHidden());
    EXPECT_TRUE(menuItem("mnuStay")->isChecked());
    // The menu's checked state and the real window flag are checked together, so they cannot drift
    // apart at start.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Every control that auto mode locks starts enabled.
    for (const char* name : {"Combo1", "Combo2", "Command3", "Command4", "Command9"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;
}

TEST_F(MainWindowTest, SelectorsListTheStoredGames) {
    auto* bingo = control<QComboBox>("Combo1");
    auto* jackPot = control<QComboBox>("Combo2");
    // The list holds only the stored games; the placeholder is shown as text, not as an item.
    ASSERT_EQ(bingo->count(), 2);
    EXPECT_EQ(bingo->itemText(0), "Corners");
    EXPECT_EQ(bingo->itemText(1), "Stamp");
    ASSERT_EQ(jackPot->count(), 1);
    EXPECT_EQ(jackPot->itemText(0), "Cross");
}

TEST_F(MainWindowTest, StayOnTopMenuItemTogglesTheHintAndKeepsTheWindowShown) {
    menuItem("mnuStay")->trigger();
    EXPECT_FALSE(menuItem("mnuStay")->isChecked());
    // The session's stored setting follows the menu, not just the window.
    EXPECT_FALSE(session->state().values().stayOnTop);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing window flags hides a shown widget in Qt, so the window must be shown again after
    // the hint changes.
    EXPECT_TRUE(window->isVisible());

    menuItem("mnuStay")->trigger();
    EXPECT_TRUE(menuItem("mnuStay")->isChecked());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
}

TEST(StayOnTop, HiddenWindowStaysHidden) {
    // A plain widget that was never shown.
    QWidget window;
    SetStayOnTop(&window, true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Setting the hint must not show a window that was hidden.
    EXPECT_TRUE(window.isHidden());
    SetStayOnTop(&window, false);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isHidden());
}

}  // namespace
}  // namespace uitest
