#pragma once
// The outcome of reading a stored file: the value read, or the reason it
// could not be read (a text for the player's message box).

#include <QString>

#include <optional>
#include <utility>

template <typename T>
struct Loaded {
    std::optional<T> value;  // set exactly when the read succeeded
    QString error;           // why not, when it failed

    bool ok() const { return value.has_value(); }

    static Loaded success(T read) { return {std::move(read), {}}; }
    static Loaded failure(QString why) { return {std::nullopt, std::move(why)}; }
};
