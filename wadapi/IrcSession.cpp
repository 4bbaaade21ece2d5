#include "IrcSession.h"

#include "IrcMessage.h"
#include "IrcNumerics.h"
#include "IrcText.h"
#include "Windows1252.h"
#include "WireTexts.h"

#include <algorithm>
#include <optional>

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

// Nicks of this length are taken by every server (RFC 1459); longer
// alternatives wait until the server's NICKLEN says they fit.
constexpr std::size_t SafeNickLength = 9;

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

constexpr char CtcpMark = 0x01;
constexpr std::string_view ActionVerb = "ACTION";

// The text of a "/me" action the program sends as "\x01ACTION text\x01":
// the one request it may make. nullopt for any other text.
std::optional<std::string_view> actionOf(std::string_view text) {
    if (text.size() < ActionVerb.size() + 2 || text.front() != CtcpMark || text.back() != CtcpMark) return std::nullopt;
    text = text.substr(1, text.size() - 2);
    if (!text.starts_with(ActionVerb)) return std::nullopt;
    text.remove_prefix(ActionVerb.size());
    if (text.empty()) return text;
    if (text.front() != ' ') return std::nullopt;
    return text.substr(1);
}

bool isChannel(std::string_view target) { return !target.empty() && (target.front() == '#' || target.front() == '&'); }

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

IrcSession::IrcSession(IrcLogin login) : login_(std::move(login)), nick_(login_.nick), nickLength_(login_.nickLength) {
    triedNicks_.push_back(nick_);
}

std::vector<std::string> IrcSession::opening() const {
    std::vector<std::string> lines;
    // PASS must come before NICK and USER; bouncers and token services
    // (which offer no SASL) take the password this way.
    if (!login_.serverPassword.empty()) lines.push_back(formatIrcLine("PASS", {login_.serverPassword}));
    lines.push_back(formatIrcLine("CAP", {"LS", "302"}));
    lines.push_back(formatIrcLine("NICK", {nick_}));
    lines.push_back(formatIrcLine("USER", {nick_, "0", "*", "Quorvane player"}));
    return lines;
}

IrcSession::Reaction IrcSession::onLine(std::string_view line) {
    Reaction reaction;
    const auto message = parseIrcLine(line);
    if (!message || lacksWhatItNeeds(message->command, message->params, reaction)) return reaction;
    const std::string& command = message->command;
    if (command == "PING") {
        // Only the token goes back: the rest of the line is the server's.
        reaction.replies.push_back(formatIrcLine("PONG", {message->params.back()}));
    } else if (command == "CAP") {
        onCapability(message->params, reaction);
    } else if (command == "AUTHENTICATE") {
        onAuthenticate(message->param(0), reaction);
    } else if (command == numeric::RplSaslSuccess) {
        if (sasl_ == Sasl::CredentialsSent) reaction.replies.push_back(formatIrcLine("CAP", {"END"}));
        sasl_ = Sasl::NotAsked;
    } else if (command == numeric::ErrNickLocked || command == numeric::ErrSaslFail ||
               command == numeric::ErrSaslTooLong || command == numeric::ErrSaslAborted ||
               command == numeric::RplSaslMechs) {
        if (sasl_ == Sasl::NotAsked) return reaction;
        sasl_ = Sasl::NotAsked;
        reaction.notes.push_back("SASL login failed: " + message->params.back());
        reaction.replies.push_back(formatIrcLine("CAP", {"END"}));
    } else if (command == numeric::RplWelcome) {
        registered_ = true;
        if (isAcceptableNick(message->param(0))) nick_ = message->param(0);
        reaction.notes.push_back("registered as " + nick_);
        reaction.replies.push_back(formatIrcLine("JOIN", {login_.channel}));
    } else if (command == numeric::RplISupport) {
        onSupport(message->params);
    } else if ((command == numeric::ErrNicknameInUse || command == numeric::ErrUnavailResource ||
                command == numeric::ErrErroneusNickname || command == numeric::ErrNickCollision) &&
               !registered_) {
        onNickRefused(command + ": " + message->params.back(), reaction);
    } else if (command == "NICK" && sameIrcName(nickOfSource(message->source), nick_)) {
        if (isAcceptableNick(message->param(0))) nick_ = message->param(0);
    } else if (command == "JOIN" && sameIrcName(nickOfSource(message->source), nick_)) {
        if (sameIrcName(message->param(0), login_.channel)) joined_ = true;
        reaction.notes.push_back("joined " + std::string(message->param(0)));
    } else if (command == "KICK" && sameIrcName(message->param(1), nick_)) {
        joined_ = false;
        reaction.notes.push_back("kicked from " + std::string(message->param(0)) + ", joining again");
        reaction.replies.push_back(formatIrcLine("JOIN", {login_.channel}));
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

// The parameters a command must carry before it may change anything: the
// names among them (nick, channel, token) must not be empty; a message's text
// may be. A line short of them is ignored, and said once per command.
bool IrcSession::lacksWhatItNeeds(const std::string& command, const std::vector<std::string>& params,
                                  Reaction& reaction) {
    struct Need {
        std::string_view command;
        std::size_t names;  // leading parameters that must not be empty
        std::size_t count;  // parameters there must be
    };
    static constexpr Need Needs[] = {
        {"PING", 1, 1}, {"NICK", 1, 1}, {"JOIN", 1, 1}, {"KICK", 2, 2}, {"PRIVMSG", 1, 2}, {"NOTICE", 1, 2},
        {"CAP", 0, 2}, {"AUTHENTICATE", 1, 1}, {numeric::RplWelcome, 0, 1}, {numeric::RplISupport, 0, 2},
        {numeric::ErrNicknameInUse, 0, 1}, {numeric::ErrUnavailResource, 0, 1}, {numeric::ErrErroneusNickname, 0, 1},
        {numeric::ErrNickCollision, 0, 1}, {numeric::RplSaslSuccess, 0, 1}, {numeric::ErrNickLocked, 0, 1},
        {numeric::ErrSaslFail, 0, 1}, {numeric::ErrSaslTooLong, 0, 1}, {numeric::ErrSaslAborted, 0, 1},
        {numeric::RplSaslMechs, 0, 1}};
    for (const Need& need : Needs) {
        if (need.command != command) continue;
        bool lacking = params.size() < need.count;
        for (std::size_t i = 0; i < need.names && !lacking; ++i) lacking = params[i].empty();
        if (lacking && malformedSeen_.insert(command).second)
            reaction.notes.push_back("ignored a " + command + " line without what it needs (said once)");
        return lacking;
    }
    return false;
}

void IrcSession::onCapability(const std::vector<std::string>& params, Reaction& reaction) {
    // "CAP <nick> LS [*] :caps", the '*' saying more lines follow.
    const std::string_view sub = params[1];
    if (sub == "LS" && params.size() >= 3 && !capabilitiesSettled_) {
        const bool more = params.size() >= 4 && params[2] == "*";
        if (offeredCapabilities_.size() + params.back().size() < MaxCapabilityBytes)
            offeredCapabilities_ += " " + params.back();
        if (more) return;
        capabilitiesSettled_ = true;
        if (!login_.saslPassword.empty() && offersSaslPlain(offeredCapabilities_)) {
            sasl_ = Sasl::Requested;
            reaction.replies.push_back(formatIrcLine("CAP", {"REQ", "sasl"}));
        } else {
            reaction.replies.push_back(formatIrcLine("CAP", {"END"}));
        }
        offeredCapabilities_.clear();
    } else if (sub == "ACK" && sasl_ == Sasl::Requested && params.back().find("sasl") != std::string::npos) {
        sasl_ = Sasl::AwaitingChallenge;
        reaction.replies.push_back(formatIrcLine("AUTHENTICATE", {"PLAIN"}));
    } else if (sub == "NAK" && sasl_ == Sasl::Requested) {
        sasl_ = Sasl::NotAsked;
        reaction.replies.push_back(formatIrcLine("CAP", {"END"}));
    }
}

// The server's "+" is the go-ahead for the credentials, and only counts as
// one after we chose PLAIN: a server that sends it unasked gets nothing.
void IrcSession::onAuthenticate(std::string_view argument, Reaction& reaction) {
    if (argument != "+" || sasl_ != Sasl::AwaitingChallenge) {
        if (malformedSeen_.insert("AUTHENTICATE").second)
            reaction.notes.push_back("ignored an AUTHENTICATE we did not ask for (said once)");
        return;
    }
    sendSaslCredentials(reaction);
}

// PLAIN: "authzid NUL authcid NUL password", the account being our nick.
void IrcSession::sendSaslCredentials(Reaction& reaction) {
    sasl_ = Sasl::CredentialsSent;
    std::string credentials = login_.nick;
    credentials += '\0';
    credentials += login_.nick;
    credentials += '\0';
    credentials += login_.saslPassword;
    const std::string encoded = base64(credentials);
    for (std::size_t at = 0; at < encoded.size(); at += SaslChunk)
        reaction.replies.push_back(formatIrcLine("AUTHENTICATE", {std::string_view(encoded).substr(at, SaslChunk)}));
    if (encoded.size() % SaslChunk == 0) reaction.replies.push_back(formatIrcLine("AUTHENTICATE", {"+"}));
}

// "005 nick TOKEN TOKEN=value … :are supported by this server".
void IrcSession::onSupport(const std::vector<std::string>& params) {
    for (std::size_t i = 1; i + 1 < params.size(); ++i) {
        const std::string_view token = params[i];
        if (!token.starts_with("NICKLEN=")) continue;
        std::size_t length = 0;
        for (const char c : token.substr(8)) {
            if (c < '0' || c > '9' || length > MaxNickLength) break;
            length = length * 10 + static_cast<std::size_t>(c - '0');
        }
        if (length > 0 && length <= MaxNickLength) nickLength_ = length;
    }
}

// A refused nick is followed by the alternative, then the nick with a digit,
// each within the server's NICKLEN (or the nine characters every server
// takes while it has not said); after MaxNickRetries the session stops.
void IrcSession::onNickRefused(std::string_view why, Reaction& reaction) {
    if (!stopReason_.empty()) return;
    const std::string refused = nick_;
    const std::string next = nextNick();
    if (next.empty()) {
        std::string tried;
        for (const std::string& nick : triedNicks_) tried += (tried.empty() ? "" : ", ") + nick;
        stopReason_ = "nick refused (tried " + tried + "; last answer " + std::string(why.substr(0, 200)) + ")";
        reaction.notes.push_back(stopReason_);
        reaction.replies.push_back(quitLine());
        return;
    }
    nick_ = next;
    triedNicks_.push_back(next);
    reaction.notes.push_back("nick " + refused + " refused, trying " + nick_);
    reaction.replies.push_back(formatIrcLine("NICK", {nick_}));
}

std::string IrcSession::nextNick() {
    const std::size_t limit = nickLength_ > 0 ? nickLength_ : SafeNickLength;
    const auto fitted = [&](std::string_view base, std::string_view suffix) {
        const std::size_t room = limit > suffix.size() ? limit - suffix.size() : 1;
        return std::string(base.substr(0, room)) + std::string(suffix);
    };
    while (nickRetries_ < MaxNickRetries) {
        const int retry = nickRetries_++;
        std::string candidate;
        if (retry == 0)
            candidate = login_.alternativeNick.empty() ? fitted(login_.nick, "_") : login_.alternativeNick;
        else
            candidate = fitted(login_.nick, std::to_string(retry));
        if (nickLength_ > 0 && candidate.size() > nickLength_) candidate = fitted(candidate, "");
        const bool tried = std::any_of(triedNicks_.begin(), triedNicks_.end(),
                                       [&](const std::string& nick) { return sameIrcName(nick, candidate); });
        if (!tried) return candidate;
    }
    return {};
}

void IrcSession::onMessage(std::string_view source, std::string_view target, std::string_view text,
                           Reaction& reaction) const {
    // Servers talk to us too (notices while we log in); only people chat.
    if (source.find('!') == std::string_view::npos) return;
    // A nick with a blank or a control character in it (which would turn
    // into a blank) could pass for the front of another line's shape:
    // "ESP from Host" said by nobody.
    const std::string_view nick = nickOfSource(source);
    if (!isAcceptableNick(nick)) return;
    const std::string speaker = windows1252FromWire(nick);
    const bool toChannel = sameIrcName(target, login_.channel);
    if (!toChannel && !sameIrcName(target, nick_)) return;
    if (const auto ctcp = parseCtcp(text)) {
        if (ctcp->verb == ActionVerb)
            reaction.chatLines.push_back("* " + speaker + " " + windows1252FromWire(plainText(ctcp->argument)));
        return;
    }
    std::string said = windows1252FromWire(plainText(text));
    if (endsInSingleDigitCall(said)) said += ' ';
    const std::string_view front = toChannel ? std::string_view() : wire::kPrivateFromPrefix;
    reaction.chatLines.push_back(std::string(front) + speaker + std::string(wire::kSpeakerSeparator) + said);
}

std::vector<std::string> IrcSession::messageLines(std::string_view target, std::string_view windows1252Text) {
    const std::string utf8Target = utf8FromWindows1252(target);
    const auto action = actionOf(windows1252Text);
    // No control character goes out as it is: a line break or NUL would end
    // the line early, a CTCP mark make a request of every client that reads
    // it, a formatting code dress a claim. The chat text shows the same.
    std::string utf8 = utf8FromWindows1252(plainText(action.value_or(windows1252Text)));
    if (!action && !utf8.empty() && utf8.back() == ' ') utf8 += KeepTrailingBlank;
    // An action long enough to be split goes out as several, each whole.
    const std::string front = action ? std::string(1, CtcpMark) + std::string(ActionVerb) + " " : std::string();
    const std::string back = action ? std::string(1, CtcpMark) : std::string();
    std::vector<std::string> lines;
    std::string_view rest = utf8;
    do {
        const std::size_t length = pieceLength(rest, MaxTextBytes - front.size() - back.size());
        lines.push_back(formatIrcLine("PRIVMSG", {utf8Target, front + std::string(rest.substr(0, length)) + back}));
        rest.remove_prefix(length);
    } while (!rest.empty());
    return lines;
}

std::string IrcSession::sentChatLine(std::string_view target, std::string_view windows1252Text,
                                     std::string_view ourNick) {
    if (const auto action = actionOf(windows1252Text))
        return "* " + std::string(ourNick) + " " + plainText(*action);
    const std::string said = plainText(windows1252Text);
    if (isChannel(target)) return std::string(ourNick) + std::string(wire::kSpeakerSeparator) + said;
    return std::string(wire::kPrivateToPrefix) + std::string(target) + std::string(wire::kSpeakerSeparator) + said;
}

bool IrcSession::isValidTarget(std::string_view target) {
    if (target.empty() || target.front() == ':') return false;
    return std::none_of(target.begin(), target.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == 0x7F; });
}

bool IrcSession::isAcceptableNick(std::string_view nick) {
    return nick.size() <= MaxNickLength && isValidTarget(nick) && nick.front() != '#' && nick.front() != '&';
}

std::size_t IrcSession::heldBytes() const {
    std::size_t bytes = offeredCapabilities_.size() + nick_.size() + stopReason_.size();
    for (const std::string& nick : triedNicks_) bytes += nick.size();
    for (const std::string& command : malformedSeen_) bytes += command.size();
    return bytes;
}

std::string IrcSession::quitLine() { return formatIrcLine("QUIT", {"Quorvane closed"}); }

}  // namespace wadapi
