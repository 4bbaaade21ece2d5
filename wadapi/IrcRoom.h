#pragma once
// A real IRC channel as the room: the connection runs on a thread of its
// own, and the chat text is answered from memory, so a look at the room or a
// message sent never waits on the network. The text holds the channel's
// lines since we first joined ("nick: text", ours too), private messages to
// us ("ESP from nick: text"), ours ("ESP to nick: text") and actions
// ("* nick text"), kept across reconnections. Each message sent is told
// when it has been written to the server, or dropped.

#include "ChatHistory.h"
#include "IrcConnection.h"
#include "Room.h"
#include "Settings.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace wadapi {

class IrcRoom : public Room {
public:
    // Lines arrived on the connection's thread, waiting for the next look.
    class Inbox {
    public:
        void add(std::string line);
        std::vector<std::string> take();

    private:
        std::mutex mutex_;
        std::vector<std::string> lines_;
        std::size_t bytes_ = 0;
    };

    // The fates of the messages not yet written, settled on the
    // connection's thread.
    class Fates {
    public:
        // The caller holds mutex().
        void add(std::uint64_t id, MessageFate fate);
        void settle(std::uint64_t id, bool written);
        // Every message still waiting will never go out.
        void dropAll();
        // Held while a message is queued and its fate added, so the news
        // that it was written cannot come first.
        std::mutex& mutex() { return mutex_; }

    private:
        std::mutex mutex_;
        std::map<std::uint64_t, MessageFate> waiting_;
    };

    // nullptr, with the reason in `error`, when the settings cannot be used.
    static std::unique_ptr<IrcRoom> open(const IrcSettings& settings, bool echo, std::string& error);
    IrcRoom(std::shared_ptr<Inbox> inbox, std::shared_ptr<Fates> fates, std::shared_ptr<IrcConnection> connection,
            std::string nick, bool echo);
    // Says QUIT and is gone within a second; what has not been written by
    // then is dropped.
    ~IrcRoom() override;

    const PrefixedText* allText() override;
    // Command 2's target may be a nick or the channel ("#bingo").
    bool send(std::string_view target, std::string_view text, MessageFate fate) override;
    std::optional<std::uint64_t> lineage() const override { return history_.lineage(); }
    std::optional<RoomState> state() const override { return connection_->state(); }

private:
    void catchUp();

    std::shared_ptr<Inbox> inbox_;
    std::shared_ptr<Fates> fates_;
    std::shared_ptr<IrcConnection> connection_;
    std::string nick_;  // ours as asked for, until the server says which we have
    ChatHistory history_;
    bool echo_;
};

}  // namespace wadapi
