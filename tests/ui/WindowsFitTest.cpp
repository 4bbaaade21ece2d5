// Every window fits its texts at the desktop's font and at a large one, at
// its first size and at the smallest it can be made: no caption is wider than
// its control, no cell number wider than its cell, and no two controls side
// by side overlap. CTest runs these again at scale factors 1.5 and 2.

#include "MainWindowHarness.h"
#include "ui/CalledWindow.h"
#include "ui/GameEditorWindows.h"
#include "ui/Mnemonics.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace uitest {
namespace {

struct FitCase {
    const char* name;
    double pointSize;  // 0: the desktop's own font
    bool smallest;     // shrunk to the smallest size its layout allows
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class WindowsFit : public MainWindowTest, public ::testing::WithParamInterface<FitCase> {
public:
    void SetUp() override {
        savedFont_ = QApplication::font();
        if (GetParam().pointSize > 0) {
            QFont large = savedFont_;
            large.setPointSizeF(GetParam().pointSize);
            QApplication::setFont(large);
        }
        MainWindowTest::SetUp();
        window->setEditorWindows(MakeEditorWindows(*session, window.get()));
    }
    void TearDown() override {
        window.reset();
        QApplication::setFont(savedFont_);
    }

    // The window as the player first sees it, or shrunk as far as it goes.
    void present(QWidget* top) const {
        top->show();
        if (GetParam().smallest) top->resize(top->minimumSizeHint());
        QCoreApplication::processEvents();
    }

    static QList<QWidget*> shownDescendants(QWidget* top) {
        QList<QWidget*> shown;
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisibleTo(top) && !w->isWindow()) shown << w;
        return shown;
    }

    static void expectCaptionsFit(QWidget* top) {
        for (QWidget* w : shownDescendants(top)) {
            const std::string name = w->objectName().toStdString();
            if (auto* cell = qobject_cast<CellLabel*>(w)) {
                const int text = QFontMetrics(cell->paintFont()).horizontalAdvance(cell->text());
                EXPECT_LT(text, cell->width()) << name << " '" << cell->text().toStdString() << "'";
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                const int text = label->fontMetrics().horizontalAdvance(WithoutMnemonic(label->text()));
                EXPECT_LE(text, label->contentsRect().width()) << name;
                EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height()) << name;
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_LE(button->sizeHint().width(), button->width()) << name;
                EXPECT_LE(button->sizeHint().height(), button->height()) << name;
            } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                const int title = frame->fontMetrics().horizontalAdvance(WithoutMnemonic(frame->title()));
                EXPECT_LT(title, frame->width()) << name;
            }
        }
    }

    // Siblings must not overlap; a line overlay lies over its cell on purpose
    // (hidden here, so it is not among the shown ones).
    static void expectNoOverlaps(QWidget* top) {
        QList<QWidget*> parents{top};
        parents << shownDescendants(top);
        for (QWidget* parent : parents) {
            QList<QWidget*> children;
            for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c->isVisibleTo(top) && !c->isWindow()) children << c;
            for (int i = 0; i < children.size(); ++i)
                for (int j = i + 1; j < children.size(); ++j)
                    EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                        << children[i]->objectName().toStdString() << " overlaps "
                        << children[j]->objectName().toStdString() << " in "
                        << parent->objectName().toStdString();
        }
    }

    void expectFits(QWidget* top) {
        SCOPED_TRACE(top->objectName().toStdString());
        present(top);
        expectCaptionsFit(top);
        expectNoOverlaps(top);
    }

private:
    QFont savedFont_;
};

TEST_P(WindowsFit, MainWindow) { expectFits(window.get()); }

TEST_P(WindowsFit, CalledWindow) {
    menuItem("mnuCalled")->trigger();
    expectFits(window->findChild<CalledWindow*>());
}

TEST_P(WindowsFit, GameEditors) {
    menuItem("mnuBingo")->trigger();
    expectFits(window->findChild<QWidget*>("BingoGame"));
    menuItem("mnuJackpot")->trigger();
    expectFits(window->findChild<QWidget*>("JackPotGame"));
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowsFit,
                         ::testing::Values(FitCase{"DesktopFont", 0, false}, FitCase{"DesktopFontSmallest", 0, true},
                                           FitCase{"Font12pt", 12, false}, FitCase{"Font12ptSmallest", 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
