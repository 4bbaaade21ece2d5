// Registrations the host accepts and those it refuses with a reason a player
// typing by hand can act on; the near misses it recognises and the exact
// registration it suggests for them.

#include "HostTestCards.h"

#include "host/HostReplies.h"
#include "host/PlayerRequest.h"
#include "host/RegistrationCheck.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <variant>

namespace {

const QString Prefix = QStringLiteral("B\u00A1ngo ");

// The standard card with some cells changed.
QString standardWith(std::initializer_list<std::pair<CellIndex, const char*>> changes) {
    CardNumbers card = standardCard();
    for (const auto& [cell, number] : changes) card[cell] = number;
    return registrationOf(card);
}

struct RefusalCase {
    const char* name;
    QString text;
    const char* reason;  // a part of the answer
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RegistrationRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RegistrationRefusal, SaysWhatIsWrong) {
    const auto checked = CheckRegistration(GetParam().text);

    ASSERT_TRUE(std::holds_alternative<QString>(checked));
    const QString& answer = std::get<QString>(checked);
    EXPECT_TRUE(answer.startsWith("Card not registered: ")) << answer.toStdString();
    EXPECT_TRUE(answer.contains(QString::fromUtf8(GetParam().reason))) << answer.toStdString();
    EXPECT_FALSE(answer.contains(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Registrations, RegistrationRefusal,
    ::testing::Values(
        RefusalCase{"SixtySixTwentyFiveTimes", Prefix + QString(50, u'6'), "66 is not a B number (B is 01 to 15)"},
        RefusalCase{"NumberInTheWrongColumn", standardWith({{1, "16"}}), "16 is not a B number"},
        RefusalCase{"OColumnNumberTooHigh", standardWith({{24, "76"}}), "76 is not a O number (O is 61 to 75)"},
        RefusalCase{"ZeroIsNoNumber", standardWith({{0, "00"}}), "00 is not a B number"},
        RefusalCase{"RepeatedNumber", standardWith({{1, "01"}}), "01 is on the card twice"},
        RefusalCase{"CentreNotFree", standardWith({{kCentreCell, "33"}}), "must be 99, not 33"},
        RefusalCase{"ManyProblemsAreCounted", Prefix + QString(50, u'0'), "(and 3 more)"},
        RefusalCase{"TooFewDigits", Prefix + "0102", "yours has 4 digits"},
        RefusalCase{"Letters", Prefix + "01020304050607080910111213141516171819202122232425ab", "digits"},
        RefusalCase{"BlanksBetweenTheNumbers",
                    Prefix + "1 2 3 4 5 16 17 18 19 20 31 32 FS 34 35 46 47 48 49 50 61 62 63 64 65",
                    "like this: B\u00A1ngo 01020304051617181920313299343546474849506162636465"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Registration, APlayableCardIsTakenAsSentAndBlanksAtTheEndAreAllowed) {
    const auto checked = CheckRegistration(registrationOf(standardCard()) + "  ");
    ASSERT_TRUE(std::holds_alternative<CardNumbers>(checked)) << std::get<QString>(checked).toStdString();
    EXPECT_EQ(std::get<CardNumbers>(checked), standardCard());
    EXPECT_EQ(RegistrationText(standardCard()), registrationOf(standardCard()));
}

TEST(Registration, TheExampleInTheHelpIsAPlayableCard) {
    const QStringList help = replies::help();
    ASSERT_EQ(help.size(), 3);
    const QString example = help[1].sliced(help[1].indexOf(Prefix));
    EXPECT_TRUE(std::holds_alternative<CardNumbers>(CheckRegistration(example))) << example.toStdString();
    for (const QString& line : help) EXPECT_LE(line.size(), 400) << line.toStdString();
}

struct RequestCase {
    const char* name;
    QString text;
    PlayerRequest request;
    QString meant = {};  // the registration a near miss stands for
};

void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }

class PlayerRequests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(PlayerRequests, AreToldApart) {
    EXPECT_EQ(ReadPlayerRequest(GetParam().text), GetParam().request);
    EXPECT_EQ(MeantRegistration(GetParam().text), GetParam().meant);
}

const QString Standard = registrationOf(standardCard());
const QString StandardNumbers = Standard.mid(6);

INSTANTIATE_TEST_SUITE_P(
    Messages, PlayerRequests,
    ::testing::Values(
        RequestCase{"BingoClaim", " *** BINGO *** ", PlayerRequest::BingoClaim},
        RequestCase{"JackPotClaim", "*** JACKPOT ***", PlayerRequest::JackPotClaim},
        RequestCase{"Registration", Standard, PlayerRequest::Registration, Standard},
        RequestCase{"UnreadableRegistration", Prefix + "01", PlayerRequest::Registration},
        RequestCase{"Help", "Help", PlayerRequest::Help},
        RequestCase{"HelpWithBang", "!help", PlayerRequest::Help},
        RequestCase{"Card", "card", PlayerRequest::Card},
        RequestCase{"Calls", "CALLS ", PlayerRequest::Calls},
        RequestCase{"BingoInLowerCase", "bingo!", PlayerRequest::ClaimMisspelt},
        RequestCase{"ClaimWithAnExclamation", "*** BINGO ***!", PlayerRequest::ClaimMisspelt},
        RequestCase{"JackPotWord", "Jackpot", PlayerRequest::JackPotMisspelt},
        RequestCase{"RegistrationWithAPlainI", "Bingo " + StandardNumbers,
                    PlayerRequest::RegistrationMisspelt, Standard},
        RequestCase{"NumbersWithBlanks",
                    "1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 31, 32, free, 34, 35, 46, 47, 48, 49, 50, 61, 62, "
                    "63, 64, 65",
                    PlayerRequest::RegistrationMisspelt, Standard},
        RequestCase{"TwentyFourNumbersWithoutTheCentre",
                    "bingo 1 2 3 4 5 16 17 18 19 20 31 32 34 35 46 47 48 49 50 61 62 63 64 65",
                    PlayerRequest::RegistrationMisspelt, Standard},
        RequestCase{"Chat", "hello host, nice game", PlayerRequest::Other},
        RequestCase{"AFewNumbers", "I need 7 and 12", PlayerRequest::Other},
        RequestCase{"ALongNumber", "bingo 0102030405", PlayerRequest::ClaimMisspelt},
        RequestCase{"AHugeRunOfDigits", QString(100000, u'7'), PlayerRequest::Other}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
