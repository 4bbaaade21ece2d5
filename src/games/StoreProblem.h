#pragma once
// What was wrong with a game store file when it was read, for the window to
// tell the player. The file itself is never changed by reading it; a damaged
// one is copied aside before a save may write over it.

#include <QString>

struct StoreProblem {
    enum class Kind {
        Unreadable,        // the file exists but could not be read; it is kept as it is
        TooLarge,          // larger than any store the program writes; not read, kept as it is
        SectionsDisagree,  // its sections hold different numbers of items; no game loaded
        NoGames,           // it has content but not one marker and item; no game loaded
        UnusableRecords,   // some games could not be read; they are kept in the file as they are
    };

    Kind kind = Kind::Unreadable;
    QString path;           // the store file
    QString keptAsidePath;  // the copy of a damaged file; empty when the copy failed
    QString detail;         // the counts, the system's reason, or the number of games

    // Whether a save may replace the file: not while it could not be read, nor
    // while a damaged file is not yet safe in its copy.
    bool blocksSaving() const;
    // The message for the player, naming the file.
    QString message() const;

    friend bool operator==(const StoreProblem&, const StoreProblem&) = default;
};
