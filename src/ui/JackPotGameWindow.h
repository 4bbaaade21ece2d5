#pragma once
// The "JackPot Game" window: draws, names and stores JackPot patterns.
// Mirrors a JackPotGameEditor and forwards the player's input to it. Opened
// from the main window's menu, which hides the main window until "Ok".
// Created once, then only hidden.

#include "ui/EditorWindowBase.h"

class JackPotGameEditor;
class QVBoxLayout;

class JackPotGameWindow : public EditorWindowBase {
    Q_OBJECT
public:
    JackPotGameWindow(JackPotGameEditor& editor, QWidget* mainWindow);

private:
    QVBoxLayout* addButtons();
};
