/*
 * Holds one visible flag per item and one enabled flag per menu. Each setter emits changed only on
 * a real change, so showAll and setAllEnabled emit once for each item or menu actually switched.
 */
#include "card/EntryMenus.h"

EntryMenus::EntryMenus(QObject* parent) : QObject(parent) {
    for (auto& column : visible_) column.fill(true);
    enabled_.fill(true);
}

QString EntryMenus::caption(int column, int item) {
    // For example, column 2, item 3 gives 2*15+3 = 33, written "33"; column 0, item 1 gives "01".
    return QStringLiteral("%1").arg(column * Items + item, 2, 10, QLatin1Char('0'));
}

void EntryMenus::setVisible(int column, int item, bool visible) {
    if (visible_[column][item - 1] == visible) return;
    visible_[column][item - 1] = visible;
    emit changed();
}

void EntryMenus::showAll() {
    for (int c = 0; c < Columns; ++c)
        for (int k = 1; k <= Items; ++k) setVisible(c, k, true);
}

void EntryMenus::setEnabled(int column, bool enabled) {
    if (enabled_[column] == enabled) return;
    enabled_[column] = enabled;
    emit changed();
}

void EntryMenus::setAllEnabled(bool enabled) {
    for (int c = 0; c < Columns; ++c) setEnabled(c, enabled);
}
