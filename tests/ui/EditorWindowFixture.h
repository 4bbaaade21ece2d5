#pragma once
// What the Bingo and JackPot editor window tests share: finding a control by
// its name, clicking it as the player does (answering the message box it may
// open), typing a name, reading a pattern grid and choosing from the
// editor's own selector.

#include "card/CellIndex.h"
#include "card/Colour.h"
#include "ui/CellLabel.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace uitest {

// Runs `action` and answers the modal message box it opens, if any; returns
// "title|text" of the box, or "" when none appeared.
inline QString messageShownBy(const std::function<void()>& action) {
    QString shown;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->windowTitle() + '|' + box->text();
            box->accept();
        }
    });
    answer.start();
    action();
    return shown;
}

class EditorWindowFixture : public ::testing::Test {
protected:
    // The editor window under test.
    virtual const QWidget& editorWindow() const = 0;

    template <typename T = QWidget>
    T* control(const QString& name) const {
        T* found = editorWindow().findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void click(const QString& name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    QString clickShowingMessage(const QString& name) const {
        return messageShownBy([&] { click(name); });
    }

    // The colours of the grid whose cells are named "<grid>(0)".."<grid>(24)".
    Grid<Colour> shownGrid(const QString& grid) const {
        Grid<Colour> colours{};
        for (CellIndex i = 0; i < kCellCount; ++i)
            colours[i] = control<CellLabel>(QStringLiteral("%1(%2)").arg(grid).arg(i))->background();
        return colours;
    }

    void typeName(const QString& name) const {
        auto* box = control<QLineEdit>("Text1");
        box->selectAll();
        QTest::keyClicks(box, name);
    }

    // Picks item `position` from the selector's list as the player does.
    void choose(int position) const {
        auto* selector = control<QComboBox>("Combo1");
        selector->showPopup();
        QAbstractItemView* list = selector->view();
        list->setCurrentIndex(list->model()->index(position, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }

    QStringList selectorItems() const {
        auto* selector = control<QComboBox>("Combo1");
        QStringList items;
        for (int i = 0; i < selector->count(); ++i) items << selector->itemText(i);
        return items;
    }
};

}  // namespace uitest
