#pragma once
// What a game editor's button did, with the message box the window is to
// show for it, if any.

#include <QString>

struct EditorOutcome {
    enum class Result {
        Done,
        NameMissing,  // "Add Game" with an empty name: nothing was added
        NameRefused,  // a name the store cannot keep: nothing was added or changed
        Ignored,      // nothing to do: a protected name, or no game chosen
        SaveFailed,   // the change is kept in the editor but not in the file
    };

    Result result = Result::Done;
    QString messageTitle;
    QString messageText;

    bool hasMessage() const { return !messageText.isEmpty(); }
};
