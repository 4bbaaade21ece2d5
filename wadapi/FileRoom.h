#pragma once
// A room kept in files, for tests and scripts: the chat text is the content
// of a transcript file, read afresh whenever it has changed (lines ended by
// LF alone are handed on ended by CR LF, and a NUL byte as a blank), and
// every sent message is appended as one line "<target>\t<text>\r\n" to an
// outbox file. For tests, the room can be made busy by a flag file.

#include "Room.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace wadapi {

class FileRoom : public Room {
public:
    FileRoom(std::string transcriptPath, std::string outboxPath, std::string busyFlagPath, bool echo);

    // A missing transcript file is an empty room.
    const PrefixedText* allText() override;
    // Delivers at once: fate hears "written" before this returns.
    bool send(std::string_view target, std::string_view text, MessageFate fate) override;
    // While a file stands at the busy flag's path.
    bool busy() const override;

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };

    std::optional<Stamp> stampOfTranscript(std::error_code& error) const;
    bool readTranscript(std::uintmax_t measuredSize);
    bool readRest(std::FILE* file);
    bool shapeAsChatText();
    bool appendToOutbox(std::string_view line) const;

    std::filesystem::path transcriptPath_;
    std::string outboxPath_;
    std::filesystem::path busyFlagPath_;
    bool echo_;
    PrefixedText text_;
    // The stamp of the transcript as last read, kept only once it is old
    // enough that a later write could not have left it unchanged.
    std::optional<Stamp> trustedStamp_;
};

}  // namespace wadapi
