#include "FileRoom.h"

#include "Echo.h"

#include <chrono>
#include <memory>
#include <system_error>

namespace wadapi {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// File times are coarse (a clock tick on Linux, two seconds on FAT): a write
// within this span of a read may leave size and time unchanged, so such a
// stamp does not prove the content unchanged.
constexpr std::chrono::seconds SettleTime{2};

}  // namespace

FileRoom::FileRoom(std::string transcriptPath, std::string outboxPath, std::string busyFlagPath, bool echo)
    : transcriptPath_(std::move(transcriptPath)),
      outboxPath_(std::move(outboxPath)),
      busyFlagPath_(std::move(busyFlagPath)),
      echo_(echo) {}

bool FileRoom::busy() const {
    std::error_code error;
    return !busyFlagPath_.empty() && std::filesystem::exists(busyFlagPath_, error);
}

const PrefixedText* FileRoom::allText() {
    const auto startedAt = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    const std::optional<Stamp> stamp = stampOfTranscript(error);
    if (error) {
        trustedStamp_.reset();
        return nullptr;
    }
    if (!stamp) {
        trustedStamp_.reset();
        text_.clear();
        return &text_;
    }
    if (trustedStamp_ == stamp) return &text_;
    trustedStamp_.reset();
    if (!readTranscript(stamp->size)) return nullptr;
    if (stamp->modified + SettleTime < startedAt) trustedStamp_ = stamp;
    return &text_;
}

std::optional<FileRoom::Stamp> FileRoom::stampOfTranscript(std::error_code& error) const {
    if (transcriptPath_.empty()) return std::nullopt;
    Stamp stamp;
    stamp.size = std::filesystem::file_size(transcriptPath_, error);
    if (!error) stamp.modified = std::filesystem::last_write_time(transcriptPath_, error);
    if (error == std::errc::no_such_file_or_directory) {
        error.clear();
        return std::nullopt;
    }
    return stamp;
}

bool FileRoom::readTranscript(std::uintmax_t measuredSize) {
    if (measuredSize > PrefixedText::MaxSize) return false;
    const File file(std::fopen(transcriptPath_.c_str(), "rb"));
    if (!file) return false;
    // Read straight into the buffer handed to the program.
    const std::size_t expected = static_cast<std::size_t>(measuredSize);
    const std::size_t length = std::fread(text_.resize(expected), 1, expected, file.get());
    text_.resize(length);
    if (!readRest(file.get())) return false;
    return shapeAsChatText();
}

// The program reads lines joined by CR LF and ends the text at a NUL, so a
// transcript written with LF alone, or holding a NUL, would lose lines.
bool FileRoom::shapeAsChatText() {
    const std::string_view raw = text_.view();
    // Searched for with find (memchr), not byte by byte: the file is read
    // afresh whenever it changed, so this runs over the whole chat often.
    std::size_t loneLineFeeds = 0;
    for (std::size_t at = raw.find('\n'); at != std::string_view::npos; at = raw.find('\n', at + 1))
        loneLineFeeds += at == 0 || raw[at - 1] != '\r';
    const bool hasNul = raw.find('\0') != std::string_view::npos;
    if (loneLineFeeds == 0 && !hasNul) return true;
    if (raw.size() + loneLineFeeds > PrefixedText::MaxSize) return false;
    std::string shaped;
    shaped.reserve(raw.size() + loneLineFeeds);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) shaped += '\r';
        shaped += raw[i] == '\0' ? ' ' : raw[i];
    }
    text_.clear();
    text_.append(shaped);
    return true;
}

// Takes in what the file gained since it was measured, so a line appended
// meanwhile is not cut in half.
bool FileRoom::readRest(std::FILE* file) {
    char chunk[4096];
    while (!std::ferror(file) && !std::feof(file)) {
        const std::size_t length = std::fread(chunk, 1, sizeof chunk, file);
        if (text_.size() + length > PrefixedText::MaxSize) return false;
        text_.append({chunk, length});
    }
    return !std::ferror(file);
}

bool FileRoom::send(std::string_view target, std::string_view text, MessageFate fate) {
    std::string line;
    line.reserve(target.size() + text.size() + 3);
    line.append(target).append("\t").append(text).append("\r\n");
    if (echo_) echoLine(std::string("to ").append(target).append(": ").append(text));
    if (!outboxPath_.empty() && !appendToOutbox(line)) return false;
    fate(true);
    return true;
}

bool FileRoom::appendToOutbox(std::string_view line) const {
    File file(std::fopen(outboxPath_.c_str(), "ab"));
    if (!file) return false;
    const bool written = std::fwrite(line.data(), 1, line.size(), file.get()) == line.size();
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace wadapi
