#include "ui/Colours.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& ground, const QColor& preferred) {
    constexpr double kReadable = 4.5;
    if (ContrastRatio(ground, preferred) >= kReadable) return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(ground, black) >= ContrastRatio(ground, white) ? black : white;
}
