#pragma once
// A byte string laid out the way the callbacks hand strings over: a 32-bit
// byte count right before the first byte, and a NUL after the last, so one
// buffer can be filled in place and passed on without copying.

#include <cstddef>
#include <string>
#include <string_view>

namespace wadapi {

class PrefixedText {
public:
    PrefixedText();
    explicit PrefixedText(std::string_view bytes);

    // The first byte, as a callback receives it.
    const char* data() const { return storage_.data() + CountSize; }
    std::string_view view() const { return {data(), size()}; }
    std::size_t size() const { return storage_.size() - CountSize; }
    bool empty() const { return size() == 0; }

    void clear();
    void append(std::string_view bytes);
    void eraseFront(std::size_t count);
    // Makes the text `count` bytes long and returns where they start, for a
    // reader to fill directly; bytes already there are kept.
    char* resize(std::size_t count);
    // The largest text the 32-bit count can describe.
    static constexpr std::size_t MaxSize = 0x7FFFFFFF;

private:
    static constexpr std::size_t CountSize = 4;
    void storeCount();

    // std::string keeps a NUL after its last byte, which callers may rely on.
    std::string storage_;
};

}  // namespace wadapi
