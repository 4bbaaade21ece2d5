#pragma once
// How long the automatic claims wait after a claim the chat link could not
// deliver: 5 ms after the first failure, twice as long after each further
// one, never more than about a second; a delivered claim starts afresh. The
// game stays armed meanwhile, so the first check after the wait claims again,
// but a link that keeps failing is not asked on every 5 ms poll.

class ClaimBackOff {
public:
    static constexpr int FirstDelayMs = 5;
    static constexpr int LongestDelayMs = 1000;

    // The wait before the next claim, after one more failure.
    int failed();
    void delivered() { delayMs_ = 0; }
    int delayMs() const { return delayMs_; }

private:
    int delayMs_ = 0;
};
