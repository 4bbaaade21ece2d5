/*
 * Keeps the count and the bytes in one std::string: the first CountSize bytes hold the count in
 * native byte order, and each change rewrites it. A text longer than MaxSize keeps all its bytes
 * but is counted as MaxSize.
 */
#include "PrefixedText.h"

#include <cstdint>
#include <cstring>

namespace wadapi {

PrefixedText::PrefixedText() : storage_(CountSize, '\0') {}

PrefixedText::PrefixedText(std::string_view bytes) : PrefixedText() { append(bytes); }

void PrefixedText::clear() { resize(0); }

void PrefixedText::append(std::string_view bytes) {
    storage_.append(bytes);
    storeCount();
}

void PrefixedText::eraseFront(std::size_t count) {
    storage_.erase(CountSize, count);
    storeCount();
}

char* PrefixedText::resize(std::size_t count) {
    storage_.resize(CountSize + count);
    storeCount();
    return storage_.data() + CountSize;
}

void PrefixedText::storeCount() {
    const std::size_t bytes = size();
    const auto count = static_cast<std::int32_t>(bytes < MaxSize ? bytes : MaxSize);
    std::memcpy(storage_.data(), &count, CountSize);
}

}  // namespace wadapi
