/*
 * Carries out the exported operations on the one process-wide Link. init reads the settings and
 * opens the room; most later operations take their starting status from openingStatus and report a
 * status through the program's status callback. Text and sent messages go back through the other
 * two callbacks, each wrapped as PrefixedText. Message fates live in a MessageStates behind a
 * shared pointer, so a room's thread can settle a message through its own copy.
 */
#include "Link.h"

#include "DemoRoom.h"
#include "FileRoom.h"
#include "IrcModuleLoader.h"
#include "Settings.h"
#include "WireTexts.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace wadapi {
namespace {

constexpr std::string_view Success = wire::kStatusDone;
constexpr std::string_view Failure = wire::kStatusFailed;
constexpr std::string_view Busy = wire::kStatusBusy;
// The one command this library carries out: a message to one chat user.
constexpr std::int16_t SendToUser = wire::kCommandSendToUser;

// Returns null for an unknown room kind. Only the IRC loader is handed error to explain a failure.
std::unique_ptr<Room> openRoom(const Settings& settings, std::string& error) {
    switch (settings.room) {
    case RoomKind::Demo:
        return std::make_unique<DemoRoom>(settings.paceSeconds, settings.echo);
    case RoomKind::File:
        return std::make_unique<FileRoom>(settings.transcriptPath, settings.outboxPath,
                                          settings.busyFlagPath, settings.echo);
    case RoomKind::Irc:
        return openIrcRoomModule(settings.irc, settings.echo, error);
    case RoomKind::Unknown:
        break;
    }
    return nullptr;
}

}  // namespace

// A function-local static, built on first use and shared by every export.
Link& Link::instance() {
    static Link link;
    return link;
}

// The previous room, delivered lineage and error are cleared first, so a failed init leaves the
// link down with nothing from before.
std::int16_t Link::init(WadapiStatusCallback status, WadapiMessageCallback message,
                        WadapiTextCallback text) {
    status_ = status;
    message_ = message;
    text_ = text;
    room_.reset();
    deliveredLineage_.reset();
    lastError_.clear();
    // Passwords given through setPassword before this call take part in the lookup.
    const Settings settings = readSettings(passwords_);
    roomKind_ = settings.room;
    script_ = StatusScript(settings.statusScript);
    // The order of precedence: a nonzero WADAPI_INIT_RESULT is returned as it is, then a settings
    // error, and only otherwise is a room opened.
    std::int16_t result = settings.initResult;
    if (result != 0) {
        lastError_ = "WADAPI_INIT_RESULT asks for " + std::to_string(result);
    } else if (!settings.error.empty()) {
        lastError_ = settings.error;
    } else {
        room_ = openRoom(settings, lastError_);
    }
    // A settings error or a room that would not open turns a zero result into BadSettingsResult
    // (1).
    if (!room_ && result == 0) result = BadSettingsResult;
    if (!lastError_.empty()) std::fprintf(stderr, "wadapi: InitDDE failed: %s\n", lastError_.c_str());
    // The result also goes out as status text, e.g. "1".
    report(std::to_string(result));
    return result;
}

// Reports Failure when there is no room to close.
void Link::kill() {
    if (!room_) {
        report(Failure);
        return;
    }
    room_.reset();
    report(Success);
}

// Kept in a member so the returned reference stays valid until the next call.
const std::string& Link::roomState() {
    const auto now = RoomState::Clock::now();
    if (!room_) {
        roomState_ = roomStateText({RoomState::Kind::Stopped, {}, {}, {}, lastError_.empty() ? "the link is down" : lastError_, {}}, now);
    } else if (const auto state = room_->state()) {
        roomState_ = roomStateText(*state, now);
    } else {
        // A room with no state of its own shows "file" for a file room and "demo" for any other
        // kind.
        roomState_ = roomStateText({roomKind_ == RoomKind::File ? RoomState::Kind::File : RoomState::Kind::Demo, {}, {}, {}, {}, {}}, now);
    }
    return roomState_;
}

void Link::registerApp() { report(openingStatus()); }

// lastMessage_ is zeroed first, so every refusal leaves it at 0.
void Link::communicate(std::int16_t command, std::string_view target, std::string_view text) {
    lastMessage_ = 0;
    const std::string_view status = openingStatus();
    if (status != Success) {
        report(status);
        return;
    }
    // The id is opened before send, so the room can settle it from its own thread as soon as it
    // takes the message.
    const std::uint64_t id = messages_->open();
    // The lambda holds its own copy of the shared pointer, which keeps the MessageStates alive for
    // as long as the room keeps the callback.
    const auto fate = [messages = messages_, id](bool written) { messages->settle(id, written); };
    // An unknown command never reaches the room. A refused send never tells its fate, so the
    // message is settled as dropped here.
    if (command != SendToUser || !room_->send(target, text, fate)) {
        messages_->settle(id, false);
        report(Failure);
    } else {
        lastMessage_ = id;
        // The program hears of the message only after the room has taken it.
        deliverMessage(target, command, text);
        report(Success);
    }
}

void Link::setPassword(PasswordKind kind, std::string password) {
    std::string& kept = kind == PasswordKind::Server ? passwords_.server : passwords_.account;
    // Overwritten before it is let go, so the old one lingers in no freed block.
    std::fill(kept.begin(), kept.end(), '\0');
    kept = std::move(password);
}

void Link::getAllText() {
    const std::string_view status = openingStatus();
    const PrefixedText* text = status == Success ? room_->allText() : nullptr;
    if (text) {
        deliverText(*text);
        // The lineage is recorded here so getTextSince can later tell whether the text has only
        // grown since.
        deliveredLineage_ = room_->lineage();
        report(Success);
    } else {
        report(status == Success ? Failure : status);
    }
}

// If the room offers no lineage, the call answers -1 and reports Success before openingStatus
// runs, so no scripted status is used up.
std::int16_t Link::getTextSince(std::int64_t from) {
    constexpr std::int16_t Delivered = 1, NotDelivered = 0, NotOffered = -1;
    if (room_ && !room_->lineage()) {
        report(Success);
        return NotOffered;
    }
    const std::string_view status = openingStatus();
    const PrefixedText* text = status == Success ? room_->allText() : nullptr;
    if (!text) {
        report(status == Success ? Failure : status);
        return NotDelivered;
    }
    const std::optional<std::uint64_t> lineage = room_->lineage();
    // Example: lineage 7 then and now, text of 120 bytes, from 100: the last 20 bytes are
    // delivered. From 130, or a changed lineage, delivers nothing but still reports Success.
    const bool follows = deliveredLineage_ && lineage == deliveredLineage_ && from >= 0 &&
                         static_cast<std::uint64_t>(from) <= text->size();
    if (follows) deliverText(PrefixedText(text->view().substr(static_cast<std::size_t>(from))));
    report(Success);
    return follows ? Delivered : NotDelivered;
}

// The script's entry is used up by every operation, busy room or not.
std::string_view Link::openingStatus() {
    // A scripted Success turns into Busy while the room is busy; a scripted failure is passed on
    // unchanged.
    if (!room_) return Failure;
    const std::string_view scripted = script_.next();
    return scripted == Success && room_->busy() ? Busy : scripted;
}

// Without a status callback nothing is reported.
void Link::report(std::string_view status) const {
    if (status_) status_(PrefixedText(status).data());
}

void Link::deliverText(const PrefixedText& text) const {
    if (text_) text_(text.data());
}

void Link::deliverMessage(std::string_view target, std::int16_t command,
                          std::string_view text) const {
    if (message_) message_(PrefixedText(target).data(), command, PrefixedText(text).data());
}

}  // namespace wadapi
