/*
 * Connects an IrcConnection to the room's chat text. The connection's thread hands each chat line
 * to a locked Inbox and each Written or Dropped event to Fates. The caller's thread moves inbox
 * lines into history_ through catchUp whenever it reads the text or sends. Each sent message's
 * fate waits in Fates under its id until the connection settles it, or until the room is destroyed
 * and dropAll reports it as not written.
 */
#include "IrcRoom.h"

#include "Echo.h"
#include "IrcSession.h"
#include "WireTexts.h"

namespace wadapi {
namespace {

// Games kept in the chat text, as in the demo room; older ones scroll away.
constexpr std::size_t KeptGames = 3;
// Bytes kept at most, for a channel where no game ever starts.
constexpr std::size_t MaxBytes = 4 * 1024 * 1024;

bool startsGame(std::string_view line) { return line.find(wire::kNewGameAnnouncement) != std::string_view::npos; }

}  // namespace

void IrcRoom::Inbox::add(std::string line) {
    const std::lock_guard lock(mutex_);
    bytes_ += line.size() + 2;
    lines_.push_back(std::move(line));
    // Nobody is looking: keep no more than the chat text itself would.
    if (bytes_ > MaxBytes) {
        std::size_t dropped = 0;
        std::size_t freed = 0;
        while (bytes_ - freed > MaxBytes / 4 * 3) freed += lines_[dropped++].size() + 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(dropped));
        bytes_ -= freed;
    }
}

std::vector<std::string> IrcRoom::Inbox::take() {
    const std::lock_guard lock(mutex_);
    bytes_ = 0;
    return std::exchange(lines_, {});
}

// There is no lock here: send holds mutex() around both sendMessage and this call.
void IrcRoom::Fates::add(std::uint64_t id, MessageFate fate) { waiting_.emplace(id, std::move(fate)); }

void IrcRoom::Fates::settle(std::uint64_t id, bool written) {
    MessageFate fate;
    {
        const std::lock_guard lock(mutex_);
        const auto found = waiting_.find(id);
        // An id that is not found was settled already or was taken by dropAll.
        if (found == waiting_.end()) return;
        fate = std::move(found->second);
        waiting_.erase(found);
    }
    // The fate runs after the lock is released, so it does not run under the mutex that send also
    // takes.
    fate(written);
}

void IrcRoom::Fates::dropAll() {
    std::map<std::uint64_t, MessageFate> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped.swap(waiting_);
    }
    for (auto& [id, fate] : dropped) fate(false);
}

std::unique_ptr<IrcRoom> IrcRoom::open(const IrcSettings& settings, bool echo, std::string& error) {
    auto inbox = std::make_shared<Inbox>();
    auto fates = std::make_shared<Fates>();
    auto connection = IrcConnection::create(
        settings,
        [inbox, echo](std::string line) {
            if (echo) echoLine(line);
            inbox->add(std::move(line));
        },
        error,
        [fates](const IrcEvent& event) {
            if (event.kind == IrcEvent::Kind::Written || event.kind == IrcEvent::Kind::Dropped)
                fates->settle(event.id, event.kind == IrcEvent::Kind::Written);
        });
    if (!connection) return nullptr;
    auto room = std::make_unique<IrcRoom>(std::move(inbox), std::move(fates), connection, settings.nick, echo);
    connection->start();
    return room;
}

IrcRoom::IrcRoom(std::shared_ptr<Inbox> inbox, std::shared_ptr<Fates> fates, std::shared_ptr<IrcConnection> connection,
                 std::string nick, bool echo)
    : inbox_(std::move(inbox)),
      fates_(std::move(fates)),
      connection_(std::move(connection)),
      nick_(std::move(nick)),
      history_(KeptGames, MaxBytes),
      echo_(echo) {}

IrcRoom::~IrcRoom() {
    // stop ends the connection's thread first, so no settle runs alongside dropAll, which reports
    // every fate still waiting as not written.
    connection_->stop();
    fates_->dropAll();
}

const PrefixedText* IrcRoom::allText() {
    catchUp();
    return &history_.text();
}

bool IrcRoom::send(std::string_view target, std::string_view text, MessageFate fate) {
    if (!IrcSession::isValidTarget(target)) return false;
    // Catching up first puts the lines received before this send ahead of it in history_.
    catchUp();
    const RoomState state = connection_->state();
    // The nick is refreshed from the connection's state only while in the channel; otherwise the
    // last one kept is used.
    if (state.kind == RoomState::Kind::InChannel) nick_ = state.nick;
    const std::string line = IrcSession::sentChatLine(target, text, nick_);
    history_.add(line);
    if (echo_) echoLine(line);
    {
        // Holding the fates' lock across both sendMessage and add means a Written or Dropped event
        // that arrives at once on the connection's thread waits in settle until the fate is
        // registered, instead of finding no entry and being lost.
        const std::lock_guard lock(fates_->mutex());
        const std::uint64_t id =
            connection_->sendMessage(IrcSession::messageLines(target, text), IrcConnection::Urgency::Answer);
        fates_->add(id, std::move(fate));
    }
    return true;
}

void IrcRoom::catchUp() {
    for (const std::string& line : inbox_->take()) {
        // A line carrying the new-game announcement starts a game in history_, which keeps the
        // last KeptGames (3) games.
        if (startsGame(line))
            history_.addGameStart(line);
        else
            history_.add(line);
    }
}

}  // namespace wadapi
