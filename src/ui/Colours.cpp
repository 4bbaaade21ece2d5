#include "ui/Colours.h"

#include <algorithm>

namespace {

// x to the power 2.4 for x in [0, 1]: x squared times the fifth root of x
// squared, the root found by Newton's steps from 1 down. Every cell asks at
// its first paint, and std::pow would bring some 200 kB of the maths
// library's code and tables into memory for it.
double PowerTwoPointFour(double x) {
    const double square = x * x;
    double root = 1.0;
    for (;;) {
        const double fourth = (root * root) * (root * root);
        const double next = (4.0 * root + square / fourth) / 5.0;
        if (!(next < root)) return square * root;
        root = next;
    }
}

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : PowerTwoPointFour((channel + 0.055) / 1.055);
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
