#pragma once
// How the main window reaches the two game editor windows without knowing
// their classes: the program's start-up fills these in with the real windows
// (created on first use), tests with whatever they need to observe.

#include <functional>

struct EditorWindows {
    // Menu Game -> "Bingo Game": shows the Bingo editor, not modal.
    std::function<void()> showBingoEditor;
    // Menu Game -> "JackPot Game": shows the JackPot editor, not modal. The
    // main window hides itself afterwards; the editor's "Ok" shows it again.
    std::function<void()> showJackPotEditor;
    // Shutdown: closes whichever editor windows exist.
    std::function<void()> closeAll;
};
