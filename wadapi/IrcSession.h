#pragma once
// The IRC conversation of one connection, without the network: what to say
// when the connection opens (PASS, CAP LS, NICK, USER), how to answer each
// line the server sends (PING, capability and SASL PLAIN negotiation, a nick
// refused, the welcome that lets us join), and which lines are chat lines
// for the program. Chat lines come out in Windows-1252 as the program reads
// them: "nick: text" in the channel, "ESP from nick: text" in private, and
// "* nick text" for an action ("/me") in either.
//
// Everything the server sends is untrusted: a line missing what its command
// needs is ignored (and said once), no line can empty our nick or put a line
// break into what we send, SASL credentials go only in answer to our own
// request, and the session keeps no more than a few kilobytes whatever it is
// sent.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wadapi {

// Who we are on the server and where we go.
struct IrcLogin {
    std::string nick;
    std::string alternativeNick;  // tried when nick is refused; empty: nick with '_'
    std::string serverPassword;   // sent as PASS (a bouncer or token service); empty: none
    std::string saslPassword;     // SASL PLAIN for the account named nick; empty: none
    std::string channel;
    // The server's NICKLEN when an earlier connection learnt it; 0: unknown.
    std::size_t nickLength = 0;
};

class IrcSession {
public:
    // Nicks tried after the first before giving up: the alternative and
    // three with a digit.
    static constexpr int MaxNickRetries = 4;
    // The longest capability list gathered over a multi-line CAP LS.
    static constexpr std::size_t MaxCapabilityBytes = 8 * 1024;
    // A nick the server gives us longer than this is not taken.
    static constexpr std::size_t MaxNickLength = 64;
    // All the session keeps, whatever the server sends.
    static constexpr std::size_t MaxHeldBytes = MaxCapabilityBytes + 1024;

    explicit IrcSession(IrcLogin login);

    // What the server needs first, before it answers anything.
    std::vector<std::string> opening() const;

    struct Reaction {
        std::vector<std::string> replies;    // protocol lines to send, with CR LF
        std::vector<std::string> chatLines;  // Windows-1252, without line ends
        std::vector<std::string> notes;      // what a person watching should know
    };
    // One line from the server, without its line end.
    Reaction onLine(std::string_view line);

    // True once the server welcomed us; messages may go out from then on.
    bool registered() const { return registered_; }
    // True once the server said we are in the channel.
    bool joined() const { return joined_; }
    // The nick the server knows us by; never empty.
    const std::string& nick() const { return nick_; }
    // The server's NICKLEN, once it told us (0 before).
    std::size_t nickLength() const { return nickLength_; }
    // Why this session cannot go on and must not be tried again as it is
    // (every nick refused); empty while it can.
    const std::string& stopReason() const { return stopReason_; }
    // The bytes of what the session has gathered from the server.
    std::size_t heldBytes() const;

    // PRIVMSG lines for a Windows-1252 text to target, in UTF-8; a long text
    // is split so that no line passes the protocol's limit once relayed.
    // A text "\x01ACTION text\x01" goes out as a "/me" action; any other
    // control character becomes a blank.
    static std::vector<std::string> messageLines(std::string_view target, std::string_view windows1252Text);
    // How our own message shows in the chat text: "ourNick: text" in a
    // channel, "ESP to nick: text" in private, "* ourNick text" an action.
    static std::string sentChatLine(std::string_view target, std::string_view windows1252Text,
                                    std::string_view ourNick);
    // A target the server reads as one nick or channel and nothing more.
    static bool isValidTarget(std::string_view target);
    // A nick the server may give us: one name, not too long.
    static bool isAcceptableNick(std::string_view nick);
    static std::string quitLine();

private:
    enum class Sasl { NotAsked, Requested, AwaitingChallenge, CredentialsSent };

    void onCapability(const std::vector<std::string>& params, Reaction& reaction);
    void onAuthenticate(std::string_view argument, Reaction& reaction);
    void onSupport(const std::vector<std::string>& params);
    void onMessage(std::string_view source, std::string_view target, std::string_view text,
                   Reaction& reaction) const;
    void onNickRefused(std::string_view why, Reaction& reaction);
    std::string nextNick();
    bool lacksWhatItNeeds(const std::string& command, const std::vector<std::string>& params, Reaction& reaction);
    void sendSaslCredentials(Reaction& reaction);

    IrcLogin login_;
    std::string nick_;
    std::string offeredCapabilities_;  // gathered over a multi-line CAP LS
    bool capabilitiesSettled_ = false;
    Sasl sasl_ = Sasl::NotAsked;
    bool registered_ = false;
    bool joined_ = false;
    std::size_t nickLength_ = 0;
    int nickRetries_ = 0;
    std::vector<std::string> triedNicks_;
    std::string stopReason_;
    std::set<std::string, std::less<>> malformedSeen_;  // commands already reported
};

}  // namespace wadapi
