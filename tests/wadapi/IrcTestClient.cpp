/*
 * Drives one plain IRC session over a loopback connection. The constructor sends the registration
 * lines and waits for the 001 welcome, and join waits for 366, the end of the names list. Every
 * wait goes through waitFor, which reads server lines until one matches or the deadline passes,
 * answering each PING along the way.
 */
#include "IrcTestClient.h"

IrcTestClient::IrcTestClient(std::uint16_t port, std::string nick, std::string_view password)
    : connection_(port), nick_(std::move(nick)) {
    if (!password.empty()) sendRaw("PASS " + std::string(password));
    sendRaw("NICK " + nick_);
    sendRaw("USER " + nick_ + " 0 * :test client");
    // Anything before 001, such as notices or PINGs, is read and dropped; loggedIn_ stays false if
    // the deadline or a closed connection comes first.
    loggedIn_ = waitFor([](const wadapi::IrcMessage& m) { return m.command == "001"; }).has_value();
}

bool IrcTestClient::join(std::string_view channel) {
    sendRaw("JOIN " + std::string(channel));
    return waitFor([](const wadapi::IrcMessage& m) { return m.command == "366"; }).has_value();
}

void IrcTestClient::say(std::string_view target, std::string_view text) {
    sendRaw("PRIVMSG " + std::string(target) + " :" + std::string(text));
}

void IrcTestClient::sendRaw(std::string_view line) { connection_.write(std::string(line) + "\r\n"); }

std::optional<wadapi::IrcMessage> IrcTestClient::waitFor(
    const std::function<bool(const wadapi::IrcMessage&)>& matches, loopback::Clock::duration patience) {
    // A single deadline covers the whole wait, so lines that don't match do not extend it.
    const auto deadline = loopback::Clock::now() + patience;
    while (const auto line = connection_.readLine(deadline)) {
        const auto message = wadapi::parseIrcLine(*line);
        if (!message) continue;
        // The PONG goes out before the match test, so a PING is answered even when the caller is
        // waiting for the PING itself.
        if (message->command == "PING") sendRaw("PONG :" + std::string(message->param(0)));
        if (matches(*message)) return message;
    }
    return std::nullopt;
}

std::optional<wadapi::IrcMessage> IrcTestClient::waitForText(std::string_view text) {
    return waitFor([text](const wadapi::IrcMessage& m) {
        return (m.command == "PRIVMSG" || m.command == "NOTICE") && m.param(1) == text;
    });
}
