#include "IrcSession.h"

#include "IrcMessage.h"
#include "IrcNumerics.h"
#include "IrcText.h"
#include "Windows1252.h"
#include "WireTexts.h"

#include <algorithm>

namespace wadapi {
namespace {

// Bytes of message text per PRIVMSG: the 512-byte line limit less the
// command, the target and the "nick!user@host" source the server puts in
// front when it relays the line.
constexpr std::size_t MaxTextBytes = 400;
// SASL sends its payload in base64 pieces of at most this many characters.
constexpr std::size_t SaslChunk = 400;

std::string base64(std::string_view bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned value = 0;
        for (std::size_t k = 0; k < 3; ++k)
            value = (value << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? Alphabet[(value >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

bool offersSaslPlain(std::string_view capabilities) {
    std::size_t start = 0;
    while (start < capabilities.size()) {
        std::size_t end = capabilities.find(' ', start);
        if (end == std::string_view::npos) end = capabilities.size();
        const std::string_view cap = capabilities.substr(start, end - start);
        if (cap == "sasl") return true;
        if (cap.starts_with("sasl=")) {
            const std::string list = "," + std::string(cap.substr(5)) + ",";
            return list.find(",PLAIN,") != std::string::npos;
        }
        start = end + 1;
    }
    return false;
}

// A message text holds no line break or NUL: each would end the line early.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return line;
}

// IRC servers drop blanks at the end of a message, but a call of a single
// digit ("Host:  B - 7 ") is read by the two characters after "B - ".
// Outgoing, a reset code after a trailing blank keeps it (readers drop the
// code); incoming, a call that lost its blank on the way gets it back.
constexpr char KeepTrailingBlank = 0x0F;

bool endsInSingleDigitCall(std::string_view text) {
    return text.size() >= 5 && text.back() >= '1' && text.back() <= '9' && text.substr(text.size() - 5, 4) == "B - ";
}

// The longest front of utf8 within limit bytes that does not cut a character.
std::size_t pieceLength(std::string_view utf8, std::size_t limit) {
    if (utf8.size() <= limit) return utf8.size();
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) --length;
    return length > 0 ? length : limit;
}

}  // namespace

IrcSession::IrcSession(std::string nick, std::string password, std::string channel)
    : nick_(std::move(nick)), password_(std::move(password)), channel_(std::move(channel)) {}

std::vector<std::string> IrcSession::opening() const {
    std::vector<std::string> lines;
    // PASS must come before NICK and USER; bouncers and token services
    // (which offer no SASL) take the password this way.
    if (!password_.empty()) lines.push_back(formatIrcLine("PASS", {password_}));
    lines.push_back(formatIrcLine("CAP", {"LS", "302"}));
    lines.push_back(formatIrcLine("NICK", {nick_}));
    lines.push_back(formatIrcLine("USER", {nick_, "0", "*", "Quorvane player"}));
    return lines;
}

IrcSession::Reaction IrcSession::onLine(std::string_view line) {
    Reaction reaction;
    const auto message = parseIrcLine(line);
    if (!message) return reaction;
    const std::string& command = message->command;
    if (command == "PING") {
        std::vector<std::string_view> params(message->params.begin(), message->params.end());
        reaction.replies.push_back(formatIrcLine("PONG", params));
    } else if (command == "CAP") {
        onCapability(message->params, reaction);
    } else if (command == "AUTHENTICATE" && message->param(0) == "+") {
        sendSaslCredentials(reaction);
    } else if (command == numeric::RplSaslSuccess) {
        reaction.replies.push_back(formatIrcLine("CAP", {"END"}));
    } else if (command == numeric::ErrNickLocked || command == numeric::ErrSaslFail ||
               command == numeric::ErrSaslTooLong || command == numeric::ErrSaslAborted ||
               command == numeric::RplSaslMechs) {
        reaction.notes.push_back("SASL login failed: " + std::string(message->params.empty() ? "" : message->params.back()));
        reaction.replies.push_back(formatIrcLine("CAP", {"END"}));
    } else if (command == numeric::RplWelcome) {
        registered_ = true;
        if (!message->param(0).empty()) nick_ = message->param(0);
        reaction.notes.push_back("registered as " + nick_);
        reaction.replies.push_back(formatIrcLine("JOIN", {channel_}));
    } else if ((command == numeric::ErrNicknameInUse || command == numeric::ErrUnavailResource) && !registered_) {
        onNickInUse(reaction);
    } else if (command == "NICK" && sameIrcName(nickOfSource(message->source), nick_)) {
        nick_ = message->param(0);
    } else if (command == "JOIN" && sameIrcName(nickOfSource(message->source), nick_)) {
        reaction.notes.push_back("joined " + std::string(message->param(0)));
    } else if (command == "KICK" && sameIrcName(message->param(1), nick_)) {
        reaction.notes.push_back("kicked from " + std::string(message->param(0)) + ", joining again");
        reaction.replies.push_back(formatIrcLine("JOIN", {channel_}));
    } else if (command == "ERROR" || command == numeric::ErrErroneusNickname ||
               command == numeric::ErrPasswdMismatch || command == numeric::ErrYoureBannedCreep ||
               command == numeric::ErrChannelIsFull || command == numeric::ErrInviteOnlyChan ||
               command == numeric::ErrBannedFromChan || command == numeric::ErrBadChannelKey ||
               command == numeric::ErrNoSuchChannel || command == numeric::ErrTooManyChannels) {
        reaction.notes.push_back(command + ": " + std::string(message->params.empty() ? "" : message->params.back()));
    } else if (command == "PRIVMSG" || command == "NOTICE") {
        onMessage(message->source, message->param(0), message->param(1), reaction);
    }
    return reaction;
}

void IrcSession::onCapability(const std::vector<std::string>& params, Reaction& reaction) {
    // "CAP <nick> LS [*] :caps", the '*' saying more lines follow.
    const std::string_view sub = params.size() > 1 ? std::string_view(params[1]) : std::string_view();
    if (sub == "LS" && params.size() >= 3) {
        const bool more = params.size() >= 4 && params[2] == "*";
        offeredCapabilities_ += " " + params.back();
        if (more) return;
        if (!password_.empty() && offersSaslPlain(offeredCapabilities_))
            reaction.replies.push_back(formatIrcLine("CAP", {"REQ", "sasl"}));
        else
            reaction.replies.push_back(formatIrcLine("CAP", {"END"}));
        offeredCapabilities_.clear();
    } else if (sub == "ACK" && params.back().find("sasl") != std::string::npos) {
        reaction.replies.push_back(formatIrcLine("AUTHENTICATE", {"PLAIN"}));
    } else if (sub == "NAK") {
        reaction.replies.push_back(formatIrcLine("CAP", {"END"}));
    }
}

// PLAIN: "authzid NUL authcid NUL password", the account being our nick.
void IrcSession::sendSaslCredentials(Reaction& reaction) const {
    std::string credentials = nick_;
    credentials += '\0';
    credentials += nick_;
    credentials += '\0';
    credentials += password_;
    const std::string encoded = base64(credentials);
    for (std::size_t at = 0; at < encoded.size(); at += SaslChunk)
        reaction.replies.push_back(formatIrcLine("AUTHENTICATE", {std::string_view(encoded).substr(at, SaslChunk)}));
    if (encoded.size() % SaslChunk == 0) reaction.replies.push_back(formatIrcLine("AUTHENTICATE", {"+"}));
}

void IrcSession::onNickInUse(Reaction& reaction) {
    const std::string taken = nick_;
    nick_ += '_';
    reaction.notes.push_back("nick " + taken + " is taken, trying " + nick_);
    reaction.replies.push_back(formatIrcLine("NICK", {nick_}));
}

void IrcSession::onMessage(std::string_view source, std::string_view target, std::string_view text,
                           Reaction& reaction) const {
    // Servers talk to us too (notices while we log in); only people chat.
    if (source.find('!') == std::string_view::npos) return;
    const std::string speaker = windows1252FromWire(plainText(nickOfSource(source)));
    std::string said;
    if (const auto ctcp = parseCtcp(text)) {
        if (ctcp->verb != "ACTION") return;
        said = "* " + windows1252FromWire(plainText(ctcp->argument));
    } else {
        said = windows1252FromWire(plainText(text));
        if (endsInSingleDigitCall(said)) said += ' ';
    }
    if (sameIrcName(target, channel_))
        reaction.chatLines.push_back(speaker + std::string(wire::kSpeakerSeparator) + said);
    else if (sameIrcName(target, nick_))
        reaction.chatLines.push_back(std::string(wire::kPrivateFromPrefix) + speaker +
                                      std::string(wire::kSpeakerSeparator) + said);
}

std::vector<std::string> IrcSession::messageLines(std::string_view target, std::string_view windows1252Text) {
    const std::string utf8Target = utf8FromWindows1252(target);
    std::string utf8 = utf8FromWindows1252(oneLine(windows1252Text));
    if (!utf8.empty() && utf8.back() == ' ') utf8 += KeepTrailingBlank;
    std::vector<std::string> lines;
    std::string_view rest = utf8;
    do {
        const std::size_t length = pieceLength(rest, MaxTextBytes);
        lines.push_back(formatIrcLine("PRIVMSG", {utf8Target, rest.substr(0, length)}));
        rest.remove_prefix(length);
    } while (!rest.empty());
    return lines;
}

std::string IrcSession::sentChatLine(std::string_view target, std::string_view windows1252Text) {
    return std::string(wire::kPrivateToPrefix) + std::string(target) + std::string(wire::kSpeakerSeparator) +
           plainText(windows1252Text);
}

bool IrcSession::isValidTarget(std::string_view target) {
    if (target.empty() || target.front() == ':') return false;
    return std::none_of(target.begin(), target.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == 0x7F; });
}

std::string IrcSession::quitLine() { return formatIrcLine("QUIT", {"Quorvane closed"}); }

}  // namespace wadapi
