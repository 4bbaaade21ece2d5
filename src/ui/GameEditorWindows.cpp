/*
 * Builds the main window's editor callbacks. Each show callback creates its window on first use,
 * with mainWindow as parent, and opens it; closeAll closes those that exist.
 */
#include "ui/GameEditorWindows.h"

#include "session/BingoSession.h"
#include "ui/BingoGameWindow.h"
#include "ui/JackPotGameWindow.h"

#include <QPointer>

#include <memory>

EditorWindows MakeEditorWindows(BingoSession& session, QWidget* mainWindow) {
    // Shared by the three callbacks; the main window owns the windows.
    struct Windows {
        // QPointer turns null once the window is deleted, so the next show makes a new one and
        // closeAll skips it.
        QPointer<BingoGameWindow> bingo;
        QPointer<JackPotGameWindow> jackPot;
    };
    auto windows = std::make_shared<Windows>();
    EditorWindows editors;
    editors.showBingoEditor = [windows, &session, mainWindow] {
        if (!windows->bingo)
            windows->bingo = new BingoGameWindow(session.bingoEditor(), mainWindow);
        windows->bingo->open();
    };
    editors.showJackPotEditor = [windows, &session, mainWindow] {
        if (!windows->jackPot)
            windows->jackPot = new JackPotGameWindow(session.jackPotEditor(), mainWindow);
        windows->jackPot->open();
    };
    editors.closeAll = [windows] {
        if (windows->bingo) windows->bingo->close();
        if (windows->jackPot) windows->jackPot->close();
    };
    return editors;
}
