/*
 * Keeps a token bucket per user: an answer spends a token, tokens return at one per kRefill up to
 * kBurst, and an empty bucket gives one SlowDown, then Ignore for kQuiet. Idle accounts are pruned
 * only when the table is full and a new user writes.
 */
#include "host/AnswerBudget.h"

#include <algorithm>

AnswerBudget::Admission AnswerBudget::admit(const QString& user, Time now) {
    if (!accounts_.contains(user) && accounts_.size() >= kMostUsers) forgetIdle(now);
    if (!accounts_.contains(user) && accounts_.size() >= kMostUsers) return Admission::Ignore;
    auto found = accounts_.find(user);
    if (found == accounts_.end()) found = accounts_.insert(user, Account{kBurst, now, Time{0}});
    Account& account = *found;
    if (now < account.quietUntil) return Admission::Ignore;
    // Refill is fractional: 4500 ms since the last refill adds 1.5 tokens.
    const double refilled = static_cast<double>((now - account.refilledAt).count()) / static_cast<double>(kRefill.count());
    account.tokens = std::min<double>(kBurst, account.tokens + std::max(0.0, refilled));
    account.refilledAt = now;
    if (account.tokens >= 1) {
        account.tokens -= 1;
        return Admission::Answer;
    }
    account.quietUntil = now + kQuiet;
    return Admission::SlowDown;
}

// An account that is full again and not being ignored says nothing a fresh
// one would not.
void AnswerBudget::forgetIdle(Time now) {
    const Time full = kRefill * kBurst;
    accounts_.removeIf([&](const auto& entry) {
        const Account& account = entry.value();
        return now >= account.quietUntil && now - account.refilledAt >= full;
    });
}
