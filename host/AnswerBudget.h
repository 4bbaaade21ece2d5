#pragma once
// How many private messages the host answers per user: a few at once, then
// one every few seconds. Someone who asks faster is told once to slow down
// and then ignored for a while, so one flooder cannot use up the flood
// budget the others' answers share. Bounded: users who have been quiet a
// while are forgotten first; past the bound newcomers are not answered.

#include <QHash>
#include <QString>

#include <chrono>

class AnswerBudget {
public:
    using Time = std::chrono::milliseconds;

    static constexpr int kBurst = 4;
    static constexpr Time kRefill{3000};     // one more answer per this time
    static constexpr Time kQuiet{60000};     // how long a flooder is ignored
    static constexpr qsizetype kMostUsers = 10000;

    enum class Admission { Answer, SlowDown, Ignore };

    // Whether the message the user (by nick key) just sent is answered.
    Admission admit(const QString& user, Time now);

private:
    struct Account {
        double tokens = kBurst;
        Time refilledAt{0};
        Time quietUntil{0};
    };
    void forgetIdle(Time now);

    QHash<QString, Account> accounts_;
};
