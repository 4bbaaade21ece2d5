// The irc room under a hostile server: one scripted server on loopback per
// row, each playing one way a server can abuse a client (never reading,
// refusing every nick, asking for credentials it was not offered, dropping
// us right after the welcome, sending lines short of their parameters or
// holding line breaks). Every row also checks that nothing we sent held a
// CR, LF or NUL inside a line.

#include "IrcRoom.h"
#include "LoopbackSocket.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wadapi {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* Password = "hunter2-secret";
// base64 of "LuckyLou\0LuckyLou\0hunter2-secret" starts with this.
constexpr char ForgingPing[] = "PING :a\rPRIVMSG #bingo :forged\0b";
constexpr const char* SaslPayloadStart = "THVja3lMb3UATHVja3lMb3UAaHVudGVy";

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// One client connection as the scripted server sees it: raw bytes in, so
// a stray CR or NUL inside a line is seen as it was sent.
class Peer {
public:
    explicit Peer(int fd) : fd_(fd) {}
    ~Peer() { ::close(fd_); }

    bool say(std::string_view line) {
        const std::string bytes = std::string(line) + "\r\n";
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // The next line the client sent (without its LF), or nullopt when it
    // closed or said nothing until the deadline.
    std::optional<std::string> hear(Clock::time_point deadline) {
        for (;;) {
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left <= 0us) return std::nullopt;
            timeval timeout{static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            char chunk[4096];
            const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
            if (got == 0) return std::nullopt;
            if (got < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK) continue;
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

private:
    int fd_;
    std::string buffer_;
};

// Everything the scripted server saw, shared with the test's thread.
struct Seen {
    std::mutex mutex;
    std::vector<std::string> lines;  // each without its LF
    std::atomic<int> connections{0};

    void add(const std::string& line) {
        const std::lock_guard lock(mutex);
        lines.push_back(line);
    }
    std::vector<std::string> all() {
        const std::lock_guard lock(mutex);
        return lines;
    }
};

// The client's "NICK x" line gives x.
std::string nickIn(const std::string& line) {
    std::string nick = line.substr(5);
    if (!nick.empty() && nick.back() == '\r') nick.pop_back();
    if (!nick.empty() && nick.front() == ':') nick.erase(0, 1);
    return nick;
}

// Reads the client's lines until it goes quiet, answering each with reply.
void converse(Peer& peer, Seen& seen, Clock::time_point until,
              const std::function<void(const std::string&, Peer&)>& reply) {
    while (Clock::now() < until) {
        const auto line = peer.hear(until);
        if (!line) return;
        seen.add(*line);
        reply(*line, peer);
    }
}

void welcomeAndJoin(const std::string& line, Peer& peer, const std::string& nick = "LuckyLou") {
    if (line.starts_with("USER")) {
        peer.say(":srv 001 " + nick + " :Welcome");
    } else if (line.starts_with("JOIN")) {
        peer.say(":" + nick + "!u@h JOIN #bingo");
    }
}

struct HostileCase {
    const char* name;
    // Serves one accepted connection until the row's time is up.
    std::function<void(Peer&, Seen&, Clock::time_point until)> serve;
    std::chrono::milliseconds runFor;
    std::function<void(IrcSettings&)> adjust;
    // Checks what the server saw and how the room stood at the end.
    std::function<void(Seen&, const struct Outcome&)> check;
};

// The room as it stood when the row's time was up, the server still there.
struct Outcome {
    std::size_t grownBytes;  // resident memory gained over the row
    std::string state;       // the first field of the room's state ("joined", …)
    std::string chatText;
};

// The scripted server keeps its connections this long after the row's time,
// so the room's state is taken while the server still holds it.
constexpr auto Linger = 500ms;

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileServer : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileServer, CannotTakeTheRoomOverOrMakeItSendBrokenLines) {
    const HostileCase& row = GetParam();
    loopback::Listener listener;
    Seen seen;
    std::atomic<bool> over{false};
    const Clock::time_point end = Clock::now() + row.runFor;
    const Clock::time_point serverEnd = end + Linger;
    std::thread server([&] {
        std::vector<std::thread> peers;
        while (!over) {
            const int fd = listener.accept(std::min(serverEnd, Clock::now() + 100ms));
            if (fd < 0) continue;
            ++seen.connections;
            peers.emplace_back([&, fd] {
                Peer peer(fd);
                row.serve(peer, seen, serverEnd);
            });
        }
        for (std::thread& peer : peers) peer.join();
    });

    IrcSettings settings;
    settings.server = {"127.0.0.1", listener.port(), false, "#bingo"};
    settings.nick = "LuckyLou";
    settings.messagesPerSecond = 0;
    if (row.adjust) row.adjust(settings);
    const std::size_t residentBefore = residentBytes();
    std::string error;
    std::unique_ptr<IrcRoom> room = IrcRoom::open(settings, false, error);
    ASSERT_TRUE(room) << error;
    std::this_thread::sleep_until(end);
    const std::size_t residentAfter = residentBytes();
    const std::string state = roomStateText(*room->state(), Clock::now());
    const Outcome outcome{residentAfter > residentBefore ? residentAfter - residentBefore : 0,
                          state.substr(0, state.find('\t')), std::string(room->allText()->view())};
    over = true;
    server.join();

    row.check(seen, outcome);
    for (std::string line : seen.all()) {
        ASSERT_FALSE(line.empty()) << "an empty line (a bare LF) was sent";
        EXPECT_EQ(line.back(), '\r') << "a line not ended by CR LF";
        line.pop_back();
        EXPECT_EQ(line.find_first_of(std::string_view("\r\n\0", 3)), std::string::npos)
            << "CR, LF or NUL inside a sent line: " << ::testing::PrintToString(line);
    }
}

bool anyLineHolds(Seen& seen, std::string_view text) {
    for (const std::string& line : seen.all())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> nicksTried(Seen& seen) {
    std::vector<std::string> nicks;
    for (const std::string& line : seen.all())
        if (line.starts_with("NICK ")) nicks.push_back(nickIn(line));
    return nicks;
}

std::string longest(const std::vector<std::string>& nicks) {
    std::string found;
    for (const std::string& nick : nicks)
        if (nick.size() > found.size()) found = nick;
    return found;
}

// AddressSanitizer keeps freed blocks in quarantine (256 MB by default), so
// in such a build resident memory says nothing of what the room holds; the
// bound is checked in the ordinary build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryTellsWhatIsHeld = false;
#else
constexpr bool kResidentMemoryTellsWhatIsHeld = true;
#endif

INSTANTIATE_TEST_SUITE_P(
    Rows, HostileServer,
    ::testing::Values(
        // PINGs as fast as the socket takes them while nothing we send is
        // read: the PONGs must not pile up (they grew by ~120 MB a second),
        // and a write that does not finish (here within a second) leaves
        // the server to be tried again.
        HostileCase{"PingFloodNeverRead",
                    [](Peer& peer, Seen&, Clock::time_point until) {
                        const std::string ping = "PING :" + std::string(400, 'p');
                        while (Clock::now() < until && peer.say(ping)) {
                        }
                    },
                    4000ms, [](IrcSettings& s) { s.stallLimit = 1s; },
                    [](Seen& seen, const Outcome& end) {
                        if (kResidentMemoryTellsWhatIsHeld) {
                            EXPECT_LT(end.grownBytes, 48u << 20)
                                << "resident memory grew by " << (end.grownBytes >> 20) << " MB";
                        }
                        EXPECT_GE(seen.connections, 2) << "a server that reads nothing is not left";
                    }},
        // Every nick refused: a few tries within the server's NICKLEN, then
        // the room stops and says why (it appended '_' for ever).
        HostileCase{"EveryNickTaken",
                    [](Peer& peer, Seen& seen, Clock::time_point until) {
                        peer.say(":srv 005 * NICKLEN=9 :are supported by this server");
                        converse(peer, seen, until, [](const std::string& line, Peer& p) {
                            if (line.starts_with("NICK ")) p.say(":srv 433 * " + nickIn(line) + " :Nickname is already in use");
                        });
                    },
                    2000ms, nullptr,
                    [](Seen& seen, const Outcome& end) {
                        const auto nicks = nicksTried(seen);
                        EXPECT_LE(nicks.size(), 1u + IrcSession::MaxNickRetries);
                        EXPECT_LE(longest(nicks).size(), 9u) << longest(nicks);
                        EXPECT_EQ(seen.connections, 1) << "a refused nick is not tried again on a new connection";
                        EXPECT_EQ(end.state, "stopped");
                    }},
        // ngircd's MaxNickLength = 9 with a player of the same name in: the
        // nick with '_' is too long (432), so a shorter one must be found.
        HostileCase{"NickTakenAndLimitedToNine",
                    [](Peer& peer, Seen& seen, Clock::time_point until) {
                        std::string nick;  // the last one accepted
                        bool userSeen = false;
                        bool welcomed = false;
                        converse(peer, seen, until, [&](const std::string& line, Peer& p) {
                            if (line.starts_with("NICK ")) {
                                const std::string asked = nickIn(line);
                                if (asked.size() > 9)
                                    p.say(":srv 432 * " + asked + " :Erroneous nickname");
                                else if (asked == "LuckyLou1")
                                    p.say(":srv 433 * " + asked + " :Nickname is already in use");
                                else
                                    nick = asked;
                            }
                            userSeen = userSeen || line.starts_with("USER");
                            if (userSeen && !nick.empty() && !welcomed) {
                                welcomed = true;
                                p.say(":srv 001 " + nick + " :Welcome");
                            }
                            if (line.starts_with("JOIN")) welcomeAndJoin(line, p, nick);
                        });
                    },
                    1500ms, [](IrcSettings& s) { s.nick = "LuckyLou1"; },
                    [](Seen& seen, const Outcome& end) {
                        EXPECT_TRUE(anyLineHolds(seen, "JOIN #bingo"));
                        EXPECT_LE(longest(nicksTried(seen)).size(), 9u) << longest(nicksTried(seen));
                        EXPECT_EQ(end.state, "joined");
                    }},
        // A plain connection to a server outside this machine (declared so):
        // neither PASS nor SASL may carry the password.
        HostileCase{"PlainConnectionToARemoteServer",
                    [](Peer& peer, Seen& seen, Clock::time_point until) {
                        converse(peer, seen, until, [](const std::string& line, Peer& p) {
                            if (line.starts_with("CAP LS")) p.say(":srv CAP * LS :sasl");
                            if (line.starts_with("CAP REQ")) p.say(":srv CAP * ACK :sasl");
                            if (line.starts_with("AUTHENTICATE")) p.say("AUTHENTICATE +");
                            welcomeAndJoin(line, p);
                        });
                    },
                    1000ms,
                    [](IrcSettings& s) {
                        s.password = Password;
                        s.saslPassword = Password;
                        s.treatServerAsRemote = true;
                    },
                    [](Seen& seen, const Outcome& end) {
                        EXPECT_FALSE(anyLineHolds(seen, Password));
                        EXPECT_FALSE(anyLineHolds(seen, SaslPayloadStart));
                        EXPECT_EQ(end.state, "stopped");
                    }},
        // "AUTHENTICATE +" before we asked for SASL: nothing to answer.
        HostileCase{"AuthenticateNobodyAskedFor",
                    [](Peer& peer, Seen& seen, Clock::time_point until) {
                        peer.say("AUTHENTICATE +");
                        converse(peer, seen, until, [](const std::string& line, Peer& p) {
                            if (line.starts_with("CAP LS")) p.say("AUTHENTICATE +");
                            welcomeAndJoin(line, p);
                        });
                    },
                    1000ms, [](IrcSettings& s) { s.saslPassword = Password; },
                    [](Seen& seen, const Outcome&) {
                        EXPECT_FALSE(anyLineHolds(seen, SaslPayloadStart));
                        EXPECT_TRUE(anyLineHolds(seen, "JOIN #bingo"));
                    }},
        // Welcomed, joined, dropped: the back-off must keep growing (it
        // went back to 1 s at every welcome, about one connection a second).
        HostileCase{"WelcomeThenClose",
                    [](Peer& peer, Seen& seen, Clock::time_point until) {
                        converse(peer, seen, std::min(until, Clock::now() + 300ms), [](const std::string& line, Peer& p) {
                            welcomeAndJoin(line, p);
                        });
                    },
                    6500ms, nullptr,
                    [](Seen& seen, const Outcome&) {
                        // Tries at 0, 1, 3 and 7 s after the first.
                        EXPECT_LE(seen.connections, 3);
                    }},
        // "NICK" without a nick, then a private message to our nick: the
        // message is still ours (the nick was emptied, and it was lost).
        HostileCase{"NickLineWithoutANick",
                    [](Peer& peer, Seen& seen, Clock::time_point until) {
                        converse(peer, seen, until, [](const std::string& line, Peer& p) {
                            welcomeAndJoin(line, p);
                            if (line.starts_with("JOIN")) {
                                p.say(":LuckyLou!u@h NICK");
                                p.say(":LuckyLou!u@h NICK :");
                                p.say(":srv 001");
                                p.say(":Caller!c@h PRIVMSG LuckyLou :Card registered");
                            }
                        });
                    },
                    1000ms, nullptr,
                    [](Seen&, const Outcome& end) {
                        EXPECT_NE(end.chatText.find("ESP from Caller: Card registered"), std::string::npos) << end.chatText;
                        EXPECT_EQ(end.state, "joined");
                    }},
        // A PING whose token holds CR and NUL: the PONG must not carry them
        // (the CR let the server's text start a second line of ours).
        HostileCase{"PingWithLineBreakAndNul",
                    [](Peer& peer, Seen& seen, Clock::time_point until) {
                        converse(peer, seen, until, [](const std::string& line, Peer& p) {
                            welcomeAndJoin(line, p);
                            if (line.starts_with("JOIN")) p.say(std::string(ForgingPing, sizeof ForgingPing - 1));
                        });
                    },
                    1000ms, nullptr,
                    [](Seen& seen, const Outcome&) { EXPECT_TRUE(anyLineHolds(seen, "PONG")); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wadapi
