#pragma once
// A chat room behind a hand-written chat library, for tests of the session
// and the windows. Every fetch hands the room's transcript to the text
// callback inside the call, as length-prefixed bytes, exactly as the real
// library does, then answers a status; every send and every stop is recorded.

#include "chat/ChatLibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <optional>

struct SentMessage {
    QByteArray target;
    QByteArray text;

    bool operator==(const SentMessage&) const = default;
};

// The room's state, owned by the test; the library below only forwards to
// it, so the test keeps it while the session owns the library.
class FakeChatRoom {
public:
    QByteArray transcript;            // what a fetch delivers, Windows-1252
    QByteArray fetchStatus = "0";     // what a fetch answers ("-1": failed)
    QByteArray sendStatus = "0";      // what a send answers; only "0" reaches the room
    int sendAttempts = 0;
    std::int16_t initResult = 0;      // InitDDE's answer
    QList<SentMessage> sent;          // what reached the room
    int kills = 0;
    // What WadapiRoomState answers; nullopt as from a library without it.
    std::optional<QByteArray> roomState;

    // The chat lines joined as the chat client joins them.
    void setLines(const QStringList& lines) { transcript = lines.join(QStringLiteral("\r\n")).toLatin1(); }
    // Appends chat lines after what the room holds.
    void say(const QStringList& lines) {
        for (const QString& line : lines) {
            if (!transcript.isEmpty()) transcript += "\r\n";
            transcript += line.toLatin1();
        }
    }

    // The texts sent, decoded, in the order sent.
    QStringList sentTexts() const {
        QStringList texts;
        for (const SentMessage& message : sent) texts.append(QString::fromLatin1(message.text));
        return texts;
    }

    std::int16_t init(DapiStatusCallback status, DapiTextCallback text) {
        status_ = status;
        text_ = text;
        return initResult;
    }
    void fetch() {
        deliver(text_, transcript);
        answer(fetchStatus);
    }
    void communicate(const QByteArray& target, const QByteArray& text) {
        ++sendAttempts;
        if (sendStatus == "0") sent.append({target, text});
        answer(sendStatus);
    }
    void kill() {
        ++kills;
        answer("-1");
    }

private:
    void answer(const QByteArray& status) { deliver(status_, status); }

    // The 32-bit byte count stands just before the first byte.
    static void deliver(void (*callback)(const char*), const QByteArray& bytes) {
        if (!callback) return;
        const auto count = static_cast<std::int32_t>(bytes.size());
        QByteArray buffer(static_cast<qsizetype>(sizeof count), '\0');
        std::memcpy(buffer.data(), &count, sizeof count);
        buffer.append(bytes);
        callback(buffer.constData() + sizeof count);
    }

    DapiStatusCallback status_ = nullptr;
    DapiTextCallback text_ = nullptr;
};

class FakeChatLibrary : public ChatLibrary {
public:
    explicit FakeChatLibrary(FakeChatRoom& room) : room_(room) {}

    std::int16_t InitDDE(const QByteArray&, DapiStatusCallback status, DapiMessageCallback,
                         DapiTextCallback text) override {
        return room_.init(status, text);
    }
    void KillDDE() override { room_.kill(); }
    void DapiRegister(const QByteArray&) override {}
    void DapiCommunicate(const QByteArray&, std::int16_t, const QByteArray& target,
                         const QByteArray& text) override {
        room_.communicate(target, text);
    }
    void DapiGetAllText(const QByteArray&) override { room_.fetch(); }
    std::optional<QByteArray> WadapiRoomState() override { return room_.roomState; }

private:
    FakeChatRoom& room_;
};
