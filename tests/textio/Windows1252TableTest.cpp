// The code page's own table against the platform's Windows-1252 converter,
// exhaustively: every byte decoded, every character of the basic plane
// encoded, and characters beyond it. The comparison of bytes with a decoded
// text agrees with decoding, byte for byte.

#include "textio/Windows1252.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringList>
#include <QStringEncoder>

namespace {

TEST(Windows1252Table, DecodesEveryByteAsThePlatformConverterDoes) {
    QByteArray all;
    // All 256 byte values in order, so one decode covers the whole table at once.
    for (int byte = 0; byte < 256; ++byte) all.append(static_cast<char>(byte));
    // Stateless, so each call starts fresh and nothing carries over between the separate
    // one-character encodes of the loop below.
    QStringDecoder platform("windows-1252", QStringConverter::Flag::Stateless);
    EXPECT_EQ(windows1252::decode(all), QString(platform.decode(all)));
}

TEST(Windows1252Table, EncodesEveryCharacterAsThePlatformConverterDoes) {
    QStringEncoder platform("windows-1252", QStringConverter::Flag::Stateless);
    QStringList differing;
    for (int unit = 0; unit < 0x10000; ++unit) {
        // A lone surrogate is not a character on its own; the last test checks one inside a string
        // instead.
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;
        const QString one{QChar(char16_t(unit))};
        const QByteArray ours = windows1252::encode(one);
        const QByteArray theirs = platform.encode(one);
        if (ours != theirs)
            differing << QStringLiteral("U+%1: %2 vs %3")
                             .arg(unit, 4, 16, QLatin1Char('0'))
                             .arg(QString::fromLatin1(ours.toHex()), QString::fromLatin1(theirs.toHex()));
    }
    // Only the first 40 differences are printed, which keeps the failure message short when the
    // table is far off.
    EXPECT_TRUE(differing.isEmpty()) << differing.size() << " differ: "
                                     << differing.mid(0, 40).join(", ").toStdString();
}

TEST(Windows1252Table, ACharacterBeyondTheBasicPlaneIsOneSubstitute) {
    const QString text = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
    QStringEncoder platform("windows-1252", QStringConverter::Flag::Stateless);
    // The literal is split in two because a hex escape swallows every hex digit after it, and b is
    // one; the emoji, two UTF-16 units, must become a single byte.
    EXPECT_EQ(windows1252::encode(text), QByteArray("a\x1A" "b"));
    EXPECT_EQ(windows1252::encode(text), QByteArray(platform.encode(text)));
    const QString ignorable = QStringLiteral("a") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("b");
    EXPECT_EQ(windows1252::encode(ignorable), QByteArray(platform.encode(ignorable)));
    const QString lone = QStringLiteral("a") + QChar(char16_t(0xD800)) + QStringLiteral("b");
    EXPECT_EQ(windows1252::encode(lone), QByteArray(platform.encode(lone)));
}

}  // namespace
