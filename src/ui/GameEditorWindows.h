#pragma once
// The program's game editor windows for the main window's Game menu: each is
// created on first use as a window of the main window (which owns it), then
// only shown and hidden.

#include "ui/EditorWindows.h"

class BingoSession;
class QWidget;

EditorWindows MakeEditorWindows(BingoSession& session, QWidget* mainWindow);
