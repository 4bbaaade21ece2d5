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

std::unique_ptr<IrcRoom> IrcRoom::open(const IrcSettings& settings, bool echo, std::string& error) {
    auto inbox = std::make_shared<Inbox>();
    auto connection = IrcConnection::create(
        settings,
        [inbox, echo](std::string line) {
            if (echo) echoLine(line);
            inbox->add(std::move(line));
        },
        error);
    if (!connection) return nullptr;
    auto room = std::make_unique<IrcRoom>(std::move(inbox), connection, echo);
    connection->start();
    return room;
}

IrcRoom::IrcRoom(std::shared_ptr<Inbox> inbox, std::shared_ptr<IrcConnection> connection, bool echo)
    : inbox_(std::move(inbox)), connection_(std::move(connection)), history_(KeptGames, MaxBytes), echo_(echo) {}

IrcRoom::~IrcRoom() { connection_->stop(); }

const PrefixedText* IrcRoom::allText() {
    catchUp();
    return &history_.text();
}

bool IrcRoom::send(std::string_view target, std::string_view text) {
    if (!IrcSession::isValidTarget(target)) return false;
    catchUp();
    const std::string line = IrcSession::sentChatLine(target, text);
    history_.add(line);
    if (echo_) echoLine(line);
    connection_->send(IrcSession::messageLines(target, text));
    return true;
}

void IrcRoom::catchUp() {
    for (const std::string& line : inbox_->take()) {
        if (startsGame(line))
            history_.addGameStart(line);
        else
            history_.add(line);
    }
}

}  // namespace wadapi
