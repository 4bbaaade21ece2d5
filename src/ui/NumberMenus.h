#pragma once
// The five pop-up menus of hand entry ("Number 1".."Number 4", "number 5"),
// one per card column, with the column's fifteen numbers as items. They are
// never in the menu bar; a right click on a cell pops one up with the items
// the entry currently offers.

#include <QList>
#include <QObject>
#include <QPoint>

#include <array>

class EntryMenus;
class QMenu;
class QWidget;

class NumberMenus : public QObject {
    Q_OBJECT
public:
    NumberMenus(const EntryMenus& model, QWidget* window);

    // Pops up the menu of `column` at `globalPosition` offering only `offered`
    // (items 1..15) and waits. The chosen item, or 0 when dismissed.
    int popUp(int column, const QList<int>& offered, const QPoint& globalPosition);

private:
    void showEnabled();

    const EntryMenus& model_;
    std::array<QMenu*, 5> menus_{};
};
