// What a screen reader finds in the windows: every card cell named with its
// column letter and its state ("B 14, marked"), every pattern cell by its
// place and state, the hidden line overlays out of the tree, the editors and
// the called-numbers window as windows, and the status line named by what it
// says, offering its text as its value.

#include "MainWindowHarness.h"
#include "ui/CalledWindow.h"
#include "ui/GameEditorWindows.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>

namespace uitest {
namespace {

QString SpokenName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// The accessible names of the card's board as a screen reader walks it.
QStringList BoardChildren(QWidget* board) {
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(board);
    for (int i = 0; i < iface->childCount(); ++i) names << iface->child(i)->object()->objectName();
    return names;
}

class Accessibility : public MainWindowTest {
protected:
    QString number(CellIndex i) const { return QString::number(cell(i)->text().toInt()); }
};

TEST_F(Accessibility, CardCellsAreNamedByColumnLetterNumberAndMark) {
    EXPECT_EQ(SpokenName(cell(0)), "B " + number(0));
    EXPECT_EQ(SpokenName(cell(17)), "G " + number(17));
    EXPECT_EQ(SpokenName(cell(kCentreCell)), "free space, marked");
    clickCell(17);
    EXPECT_EQ(SpokenName(cell(17)), "G " + number(17) + ", marked");
    clickCell(17);
    EXPECT_EQ(SpokenName(cell(17)), "G " + number(17));
}

TEST_F(Accessibility, HiddenLineOverlaysAreNotInTheTreeAndShownOnesSayTheLineIsComplete) {
    QWidget* board = cell(0)->parentWidget();
    const QStringList before = BoardChildren(board);
    EXPECT_FALSE(before.join(' ').contains("Label11")) << before.join(' ').toStdString();
    EXPECT_TRUE(before.contains("Label3(0)"));

    for (CellIndex i : {0, 5, 10, 15, 20}) clickCell(i);  // Row 1 complete
    const QStringList after = BoardChildren(board);
    for (int i : {0, 5, 10, 15, 20}) EXPECT_TRUE(after.contains(QStringLiteral("Label11(%1)").arg(i))) << i;
    EXPECT_EQ(SpokenName(control("Label11(5)")), "I " + number(5) + ", marked, line complete");
}

TEST_F(Accessibility, PatternCellsAreNamedByRowColumnAndState) {
    window->setEditorWindows(MakeEditorWindows(*session, window.get()));
    menuItem("mnuBingo")->trigger();
    QWidget* editor = window->findChild<QWidget*>("BingoGame");
    ASSERT_NE(editor, nullptr);
    auto* patternCell = editor->findChild<CellLabel*>("Label1(11)");  // column 3, row 2
    ASSERT_NE(patternCell, nullptr);
    EXPECT_EQ(SpokenName(patternCell), "Pattern row 2 column 3, off");
    QTest::mouseClick(patternCell, Qt::LeftButton);
    EXPECT_EQ(SpokenName(patternCell), "Pattern row 2 column 3, on");
}

TEST_F(Accessibility, SecondaryWindowsAreWindowsNotFillers) {
    window->setEditorWindows(MakeEditorWindows(*session, window.get()));
    const std::pair<const char*, const char*> windows[] = {
        {"mnuBingo", "BingoGame"}, {"mnuCalled", "Called"}, {"mnuJackpot", "JackPotGame"}};
    for (const auto& [item, name] : windows) {
        menuItem(item)->trigger();
        QWidget* shown = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->role(), QAccessible::Window) << name;
    }
}

TEST_F(Accessibility, CalledNumbersAreNamedWithTheirLetter) {
    menuItem("mnuCalled")->trigger();
    auto* called = window->findChild<CalledWindow*>();
    ASSERT_NE(called, nullptr);
    EXPECT_EQ(SpokenName(called->findChild<QWidget*>("Label1(0)")), "B 1");
    EXPECT_EQ(SpokenName(called->findChild<QWidget*>("Label1(74)")), "O 75");
}

// The offscreen platform has no accessibility bridge to deliver events to,
// so what is checked is what a bridge reads on a value change: the name and
// the value, both the text now shown.
TEST_F(Accessibility, TheStatusLineIsNamedByWhatItShowsAndOffersItAsItsValue) {
    session->setBingoGameText(QStringLiteral("1 Line"));
    auto* toGo = window->statusBar()->findChild<QLabel*>("lblBingoToGo");
    ASSERT_NE(toGo, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(toGo);
    EXPECT_EQ(iface->text(QAccessible::Name), "1 Line: 4 to go");
    clickCell(10);
    EXPECT_TRUE(toGo->text().startsWith("1 Line: 3 to go: N ")) << toGo->text().toStdString();
    EXPECT_EQ(iface->text(QAccessible::Name), toGo->text());
    ASSERT_NE(iface->valueInterface(), nullptr);
    EXPECT_EQ(iface->valueInterface()->currentValue().toString(), toGo->text());
}

}  // namespace
}  // namespace uitest
