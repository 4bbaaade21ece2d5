#pragma once
// A chat room for window tests: the chat library the session talks to is a
// hand-written double that hands the room's transcript to the text callback
// on every fetch, exactly as the real library does (length-prefixed bytes,
// inside the call), and records every message sent and every stop.

#include "chat/ChatLibrary.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

#include <cstdint>
#include <cstring>

namespace uitest {

struct ChatRoom {
    QByteArray transcript = "Alice: good evening all";
    QList<QPair<QByteArray, QByteArray>> sent;  // (target, text)
    int stops = 0;

    // Appends chat lines, CR LF after each, as the chat client shows them.
    void say(const QStringList& lines) {
        for (const QString& line : lines) transcript += "\r\n" + line.toLatin1();
    }
};

class FakeChatLibrary : public ChatLibrary {
public:
    explicit FakeChatLibrary(ChatRoom& room) : room_(room) {}

    std::int16_t InitDDE(const QByteArray&, DapiStatusCallback status, DapiMessageCallback,
                         DapiTextCallback text) override {
        status_ = status;
        text_ = text;
        return 0;
    }
    void KillDDE() override { ++room_.stops; }
    void DapiRegister(const QByteArray&) override { succeed(); }
    void DapiCommunicate(const QByteArray&, std::int16_t, const QByteArray& target,
                         const QByteArray& text) override {
        room_.sent.append({target, text});
        succeed();
    }
    void DapiGetAllText(const QByteArray&) override {
        deliver(text_, room_.transcript);
        succeed();
    }

private:
    void succeed() { deliver(status_, "0"); }

    // The callbacks read the 32-bit byte count just before the first byte.
    template <typename Callback>
    static void deliver(Callback callback, const QByteArray& bytes) {
        const auto count = static_cast<std::int32_t>(bytes.size());
        QByteArray buffer(static_cast<qsizetype>(sizeof count), '\0');
        std::memcpy(buffer.data(), &count, sizeof count);
        buffer += bytes;
        callback(buffer.constData() + sizeof count);
    }

    ChatRoom& room_;
    DapiStatusCallback status_ = nullptr;
    DapiTextCallback text_ = nullptr;
};

}  // namespace uitest
