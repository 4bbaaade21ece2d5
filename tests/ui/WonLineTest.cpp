// A completed line keeps its red marks in view: the overlay lying over it
// draws the marked ground and cue, with a light-cyan band around each cell.
// It used to paint the cells all light cyan, so the won line looked like the
// one line not marked.

#include "MainWindowHarness.h"
#include "ui/Colours.h"

#include <QImage>

#include <algorithm>

namespace uitest {
namespace {

class WonLine : public MainWindowTest {};

TEST_F(WonLine, ItsCellsStayRedAndMarkedInsideALightCyanBand) {
    for (CellIndex i : {0, 5, 10, 15, 20}) clickCell(i);  // Row 1 complete
    auto* overlay = control<CellLabel>(QStringLiteral("Label11(5)"));
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_TRUE(overlay->isMarked());
    EXPECT_EQ(overlay->fillColour(), ToQColor(colours::Red));

    const QImage drawn = overlay->grab().toImage();
    const int w = drawn.width();
    const int h = drawn.height();
    ASSERT_GE(h, 20);
    const QColor inside = drawn.pixelColor(w / 2, h * 23 / 100);  // between the band and the number
    const QColor band = drawn.pixelColor(w / 2, std::max(1, h / 20));
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.blue(), 80) << "the marked ground is covered";
    EXPECT_GT(band.blue(), 200) << "the line's band is missing";
}

}  // namespace
}  // namespace uitest
