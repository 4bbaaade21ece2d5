/*
 * Builds one pop-up menu for each entry column and gives every item its item number as data. Each
 * menu's enabled state follows the EntryMenus model through its changed signal. On a pop-up, only
 * the offered items are shown, and the number of the one picked is returned.
 */
#include "ui/NumberMenus.h"

#include "card/EntryMenus.h"
#include "ui/ControlNames.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

QString MenuTitle(int column) {
    // The fifth menu's title is written in lower case.
    return column == 4 ? NumberMenus::tr("number 5") : NumberMenus::tr("Number %1").arg(column + 1);
}

}  // namespace

NumberMenus::NumberMenus(const EntryMenus& model, QWidget* window)
    : QObject(window), model_(model) {
    for (int column = 0; column < EntryMenus::Columns; ++column) {
        // Menus are parented to the window, so they live as long as it does; their object names
        // run from mnuNumber1 to mnuNumber5.
        auto* menu = new QMenu(MenuTitle(column), window);
        menu->setObjectName(QStringLiteral("mnuNumber%1").arg(column + 1));
        const QString itemArray = QStringLiteral("mnu%1").arg(column + 1);
        for (int item = 1; item <= EntryMenus::Items; ++item) {
            QAction* action = menu->addAction(EntryMenus::caption(column, item));
            // Each action is named as element `item` of the array "mnu<column+1>", and its data
            // holds the item number that popUp returns.
            action->setObjectName(ArrayElementName(itemArray, item));
            action->setData(item);
        }
        menus_[column] = menu;
    }
    // Set once now, then again each time the model reports a change.
    showEnabled();
    connect(&model_, &EntryMenus::changed, this, &NumberMenus::showEnabled);
}

void NumberMenus::showEnabled() {
    for (int column = 0; column < EntryMenus::Columns; ++column)
        menus_[column]->setEnabled(model_.isEnabled(column));
}

int NumberMenus::popUp(int column, const QList<int>& offered, const QPoint& globalPosition) {
    QMenu* menu = menus_[column];
    // Every action's visibility is set again on each call, so an item hidden in one pop-up comes
    // back in the next if it is offered.
    for (QAction* action : menu->actions())
        action->setVisible(offered.contains(action->data().toInt()));
    // exec blocks in its own event loop until an item is chosen; a dismissed menu yields null,
    // which becomes 0.
    const QAction* chosen = menu->exec(globalPosition);
    return chosen ? chosen->data().toInt() : 0;
}
