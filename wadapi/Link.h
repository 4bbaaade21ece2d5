#pragma once
// The state behind the exported operations: whether the link is up, the
// program's callbacks, the room it talks to and the status each operation
// reports. One link per process, as the interface has no handle.

#include "MessageStates.h"
#include "Room.h"
#include "Settings.h"
#include "StatusScript.h"
#include "wadapi.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wadapi {

class Link {
public:
    // Returned by InitDDE when the settings name no room this library has,
    // or cannot open the one they name.
    static constexpr std::int16_t BadSettingsResult = 1;

    static Link& instance();

    std::int16_t init(WadapiStatusCallback status, WadapiMessageCallback message,
                      WadapiTextCallback text);
    void kill();
    void registerApp();
    void communicate(std::int16_t command, std::string_view target, std::string_view text);
    void getAllText();
    // DapiGetTextSince's answer; see wadapi.h.
    std::int16_t getTextSince(std::int64_t from);
    // Why the last init failed, in UTF-8; empty when it did not.
    const std::string& lastError() const { return lastError_; }
    // The room's state as WadapiRoomState gives it (see RoomState.h); valid
    // until the next call.
    const std::string& roomState();
    // The id of the message the last communicate took; 0 when it took none.
    std::uint64_t lastMessage() const { return lastMessage_; }
    MessageStates::State messageState(std::uint64_t id) const { return messages_->state(id); }
    // A password from the program for the next init, kept in memory only;
    // empty clears it. Settings from the environment still win over it.
    void setPassword(PasswordKind kind, std::string password);

private:
    // The status the operation starts with: "-1" while the link is down,
    // otherwise the next scripted one ("0" when unscripted).
    std::string_view openingStatus();
    void report(std::string_view status) const;
    void deliverText(const PrefixedText& text) const;
    void deliverMessage(std::string_view target, std::int16_t command, std::string_view text) const;

    WadapiStatusCallback status_ = nullptr;
    WadapiMessageCallback message_ = nullptr;
    WadapiTextCallback text_ = nullptr;
    std::unique_ptr<Room> room_;
    StatusScript script_;
    std::string lastError_;
    // The room's lineage when its text was last delivered; none before the
    // first delivery of this link.
    std::optional<std::uint64_t> deliveredLineage_;
    RoomKind roomKind_ = RoomKind::Demo;
    std::string roomState_;
    // Shared with the room's thread, which settles the messages it writes.
    std::shared_ptr<MessageStates> messages_ = std::make_shared<MessageStates>();
    std::uint64_t lastMessage_ = 0;
    ProgramPasswords passwords_;
};

}  // namespace wadapi
