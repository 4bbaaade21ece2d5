#pragma once
// The IRC conversation of one connection, without the network: what to say
// when the connection opens (PASS, CAP LS, NICK, USER), how to answer each
// line the server sends (PING, capability and SASL PLAIN negotiation, a nick
// in use, the welcome that lets us join), and which lines are chat lines for
// the program. Chat lines come out in Windows-1252 as the program reads them:
// "nick: text" in the channel, "ESP from nick: text" in private.

#include <string>
#include <string_view>
#include <vector>

namespace wadapi {

class IrcSession {
public:
    IrcSession(std::string nick, std::string password, std::string channel);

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
    // The nick the server knows us by.
    const std::string& nick() const { return nick_; }

    // PRIVMSG lines for a Windows-1252 text to target, in UTF-8; a long text
    // is split so that no line passes the protocol's limit once relayed.
    static std::vector<std::string> messageLines(std::string_view target, std::string_view windows1252Text);
    // How our own message shows in the chat text.
    static std::string sentChatLine(std::string_view target, std::string_view windows1252Text);
    // A target the server reads as one nick or channel and nothing more.
    static bool isValidTarget(std::string_view target);
    static std::string quitLine();

private:
    void onCapability(const std::vector<std::string>& params, Reaction& reaction);
    void onMessage(std::string_view source, std::string_view target, std::string_view text,
                   Reaction& reaction) const;
    void onNickInUse(Reaction& reaction);
    void sendSaslCredentials(Reaction& reaction) const;

    std::string nick_;
    std::string password_;
    std::string channel_;
    std::string offeredCapabilities_;  // gathered over a multi-line CAP LS
    bool registered_ = false;
};

}  // namespace wadapi
