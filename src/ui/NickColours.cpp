#include "ui/NickColours.h"

#include "ui/Colours.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr double kReadable = 4.5;
constexpr int kSaturation = 200;
// Lightness moves this far a step until the colour reads well.
constexpr int kLightnessStep = 8;

}  // namespace

// The hue comes from the nick (case-blind, as nicks are); the lightness
// starts at the middle and moves away from the ground's until it reads.
QColor NickColour(const QString& nick, const QColor& ground) {
    const int hue = int(qHash(nick.toLower(), 0u) % 360u);
    const bool darkGround = ground.lightness() < 128;
    int lightness = 128;
    QColor colour = QColor::fromHsl(hue, kSaturation, lightness);
    while (ContrastRatio(colour, ground) < kReadable && lightness > 0 && lightness < 255) {
        lightness = std::clamp(lightness + (darkGround ? kLightnessStep : -kLightnessStep), 0, 255);
        colour = QColor::fromHsl(hue, kSaturation, lightness);
    }
    return colour;
}
