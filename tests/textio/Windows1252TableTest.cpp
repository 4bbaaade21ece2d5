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
    for (int byte = 0; byte < 256; ++byte) all.append(static_cast<char>(byte));
    QStringDecoder platform("windows-1252", QStringConverter::Flag::Stateless);
    EXPECT_EQ(windows1252::decode(all), QString(platform.decode(all)));
}

TEST(Windows1252Table, EncodesEveryCharacterAsThePlatformConverterDoes) {
    QStringEncoder platform("windows-1252", QStringConverter::Flag::Stateless);
    QStringList differing;
    for (int unit = 0; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;
        const QString one{QChar(char16_t(unit))};
        const QByteArray ours = windows1252::encode(one);
        const QByteArray theirs = platform.encode(one);
        if (ours != theirs)
            differing << QStringLiteral("U+%1: %2 vs %3")
                             .arg(unit, 4, 16, QLatin1Char('0'))
                             .arg(QString::fromLatin1(ours.toHex()), QString::fromLatin1(theirs.toHex()));
    }
    EXPECT_TRUE(differing.isEmpty()) << differing.size() << " differ: "
                                     << differing.mid(0, 40).join(", ").toStdString();
}

TEST(Windows1252Table, ACharacterBeyondTheBasicPlaneIsOneSubstitute) {
    const QString text = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
    QStringEncoder platform("windows-1252", QStringConverter::Flag::Stateless);
    EXPECT_EQ(windows1252::encode(text), QByteArray("a\x1A" "b"));
    EXPECT_EQ(windows1252::encode(text), QByteArray(platform.encode(text)));
    const QString ignorable = QStringLiteral("a") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("b");
    EXPECT_EQ(windows1252::encode(ignorable), QByteArray(platform.encode(ignorable)));
    const QString lone = QStringLiteral("a") + QChar(char16_t(0xD800)) + QStringLiteral("b");
    EXPECT_EQ(windows1252::encode(lone), QByteArray(platform.encode(lone)));
}

// Each byte against each character that stands for a byte, at the start, in
// the middle and at the end of a long text, so the difference falls inside,
// at the edge of, and outside the stretches that are compared at once.
TEST(Windows1252Table, DecodesToAgreesWithDecodingForEveryByteAndCharacter) {
    QString characters;
    for (int byte = 0; byte < 256; ++byte) characters += windows1252::decode(QByteArray(1, char(byte)));
    const QByteArray filler(4200, 'x');
    for (const qsizetype at : {qsizetype(0), qsizetype(4095), qsizetype(4096), filler.size() - 1}) {
        for (int byte = 0; byte < 256; ++byte) {
            QByteArray bytes = filler;
            bytes[at] = char(byte);
            const QString decoded = windows1252::decode(bytes);
            QString text = decoded;
            for (const QChar character : characters) {
                text[at] = character;
                ASSERT_EQ(windows1252::decodesTo(bytes, text), character == decoded[at])
                    << "byte " << byte << " against U+" << std::hex << int(character.unicode()) << " at " << at;
            }
        }
    }
    EXPECT_FALSE(windows1252::decodesTo("abc", u"ab"));
    EXPECT_TRUE(windows1252::decodesTo({}, u""));
}

}  // namespace
