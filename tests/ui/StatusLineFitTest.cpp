// The status line at the window's own size, filled with the longest texts a
// game makes: every part of it either shows its whole text or gives way with
// the whole text in its tooltip and accessible name, and nothing runs past
// the window's edge. CTest runs this again at scale factors 1.5 and 2.

#include "MainWindowHarness.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>

namespace uitest {
namespace {

// An IRC nickname may be this long on common networks.
const QString kLongHost = QStringLiteral("TheLongestHostNameOnTheNetwork");

class StatusLineFits : public MainWindowTest {};

TEST_F(StatusLineFits, EveryTextIsShownWholeOrReachable) {
    // Marked before any game is followed, so that none is claimed yet.
    for (CellIndex i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 16}) clickCell(i);
    session->setHostText(kLongHost);
    room.setLines({kLongHost + ": *** Starting New Game ***", kLongHost + ":  G - 52"});
    click(QStringLiteral("Command9"));  // Get Numbers
    session->setBingoGameText(QStringLiteral("Bakers Dozen"));  // count passed
    session->pickJackPotSelectorItem(0);  // "Cross", a few cells to go
    click(QStringLiteral("Command2"));  // JackPot: "Claim sent to <host>: *** JACKPOT ***"
    QCoreApplication::processEvents();

    QStatusBar* line = window->statusBar();
    ASSERT_FALSE(line->currentMessage().isEmpty());
    int shownParts = 0;
    bool messageShown = false;
    for (QLabel* part : line->findChildren<QLabel*>()) {
        if (!part->isVisible() || part->text().isEmpty()) continue;
        ++shownParts;
        const std::string name = part->objectName().toStdString();
        messageShown = messageShown || part->text() == line->currentMessage();
        EXPECT_LE(part->geometry().right(), line->contentsRect().right()) << name;
        const bool whole =
            part->fontMetrics().horizontalAdvance(part->text()) <= part->contentsRect().width();
        if (whole) continue;
        EXPECT_EQ(part->toolTip(), part->text()) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name), part->text()) << name;
    }
    EXPECT_EQ(shownParts, 4);  // the message, the last call and both games
    EXPECT_TRUE(messageShown) << "the message is drawn by no part of the line";
}

}  // namespace
}  // namespace uitest
