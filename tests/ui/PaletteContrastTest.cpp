// Numbers stay readable whatever the desktop's palette: every cell of every
// board, in every colour the game gives it, keeps at least 4.5:1 between
// its number and its ground, in the light and the dark Fusion palette. The
// game's own colours stay; the blank ground follows the palette.

#include "MainWindowHarness.h"
#include "Palettes.h"
#include "ui/CalledWindow.h"
#include "ui/Colours.h"
#include "ui/GameEditorWindows.h"
#include "ui/NickColours.h"

#include <QApplication>

#include <cmath>

namespace uitest {
namespace {

// Relative luminance and contrast as the readability guidelines define them,
// worked out here independently of the program's own.
double Luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double ContrastOf(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct PaletteCase {
    const char* name;
    QPalette (*palette)();
};

class Contrast : public MainWindowTest, public ::testing::WithParamInterface<PaletteCase> {
public:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(GetParam().palette());
        MainWindowTest::SetUp();
        window->setEditorWindows(MakeEditorWindows(*session, window.get()));
    }
    void TearDown() override {
        window.reset();
        QApplication::setPalette(saved_);
    }

    // Every board cell of every window, each shown in every colour a cell
    // can take.
    void expectReadable(QWidget* top) {
        const Colour states[] = {colours::Red,   colours::White,     colours::Yellow,
                                 colours::Green, colours::LightCyan, colours::SystemWindowBackground};
        for (CellLabel* cell : top->findChildren<CellLabel*>()) {
            const Colour own = cell->background();
            for (Colour state : states) {
                cell->setBackground(state);
                const double ratio = ContrastOf(cell->textColour(), cell->fillColour());
                EXPECT_GE(ratio, 4.5) << cell->objectName().toStdString() << " on 0x" << std::hex << state;
            }
            cell->setBackground(own);
        }
    }

private:
    QPalette saved_;
};

TEST_P(Contrast, EveryCellOfEveryWindowIsReadable) {
    expectReadable(window.get());
    menuItem("mnuCalled")->trigger();
    expectReadable(window->findChild<CalledWindow*>());
    menuItem("mnuBingo")->trigger();
    expectReadable(window->findChild<QWidget*>("BingoGame"));
    menuItem("mnuJackpot")->trigger();
    expectReadable(window->findChild<QWidget*>("JackPotGame"));
}

// The game's colours are painted as they are; a blank cell takes the
// palette's ground, so a dark desktop gets dark cells rather than white ones.
TEST_P(Contrast, GameColoursStayAndBlankCellsFollowThePalette) {
    const QPalette palette = GetParam().palette();
    CellLabel* blank = cell(0);
    blank->setBackground(colours::White);
    EXPECT_EQ(blank->fillColour(), palette.color(QPalette::Base));
    blank->setBackground(colours::SystemWindowBackground);
    EXPECT_EQ(blank->fillColour(), palette.color(QPalette::Window));
    blank->setBackground(colours::Red);
    EXPECT_EQ(blank->fillColour(), QColor(255, 0, 0));
    blank->setBackground(colours::Green);
    EXPECT_EQ(blank->fillColour(), QColor(0, 255, 0));
    blank->setBackground(colours::LightCyan);
    EXPECT_EQ(blank->fillColour(), QColor(0x80, 0xFF, 0xFF));
}

// The chat pane gives every nick a colour of its own; each one must read on
// the pane's ground as well as the card's numbers do.
TEST_P(Contrast, EveryNickReadsOnTheChatPanesGround) {
    const QColor ground = GetParam().palette().color(QPalette::Base);
    for (int i = 0; i < 1000; ++i) {
        const QString nick = QStringLiteral("player%1").arg(i);
        EXPECT_GE(ContrastOf(NickColour(nick, ground), ground), 4.5) << nick.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fusion, Contrast,
                         ::testing::Values(PaletteCase{"Light", LightFusionPalette},
                                           PaletteCase{"Dark", DarkFusionPalette}),
                         [](const auto& info) { return std::string(info.param.name); });

// The program works the ratio out without the maths library; it must agree
// with the formula for every 8-bit grey and the game's colours, against
// black, white and a mid blue.
TEST(ContrastRatio, AgreesWithTheGuidelinesFormula) {
    QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0x80, 0xFF, 0xFF), QColor(255, 255, 0)};
    for (int v = 0; v < 256; ++v) colours << QColor(v, v, v);
    for (const QColor& a : colours)
        for (const QColor& b : {QColor(Qt::black), QColor(Qt::white), QColor(40, 90, 200)})
            EXPECT_NEAR(ContrastRatio(a, b), ContrastOf(a, b), 1e-12) << a.name().toStdString() << " on "
                                                                      << b.name().toStdString();
}

// A marked card cell is told by more than its colour, for players who do
// not see red: bold and ringed, and a screen reader says "marked".
TEST_F(MainWindowTest, AMarkedCellCarriesASecondCueBesidesColour) {
    EXPECT_TRUE(cell(kCentreCell)->isMarked());
    EXPECT_EQ(cell(kCentreCell)->accessibleDescription(), "marked");
    EXPECT_TRUE(cell(kCentreCell)->paintFont().bold());
    EXPECT_FALSE(cell(0)->isMarked());
    EXPECT_EQ(cell(0)->accessibleDescription(), "");

    clickCell(0);
    EXPECT_TRUE(session->card().IsMarked(0));
    EXPECT_TRUE(cell(0)->isMarked());
    EXPECT_EQ(cell(0)->accessibleDescription(), "marked");
    clickCell(0);
    EXPECT_FALSE(cell(0)->isMarked());
    EXPECT_EQ(cell(0)->accessibleDescription(), "");
}

}  // namespace
}  // namespace uitest
