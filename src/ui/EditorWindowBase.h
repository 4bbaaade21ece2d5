#pragma once
// What the Bingo and JackPot editor windows share: a resizable top-level
// window that mirrors a game editor model, with the name box, the pattern
// grid, the editor's own game selector and buttons whose outcome may call for
// a message box. "Ok" hides the window and brings the main window back; the
// close box discards the editor's unsaved changes.

#include "games/EditorOutcome.h"
#include "ui/PatternGrid.h"

#include <QWidget>

#include <functional>
#include <optional>

class GameEditorBase;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class EditorWindowBase : public QWidget {
    Q_OBJECT
public:
    // For the main window's Game menu: creates the editor if needed, shows
    // the window and brings it to the front.
    void open();
    // Mirrors the whole model into the controls.
    virtual void refreshFromModel();

protected:
    // The helpers below make the controls; each window lays them out.
    EditorWindowBase(GameEditorBase& editor, QWidget* mainWindow, const QString& name, const QString& title);

    QLabel* addLabel(const QString& name, const QString& caption);
    QGroupBox* addFrame(const QString& name, const QString& caption);
    // Runs `action` on a click and shows the message its outcome carries.
    QPushButton* addButton(const QString& name, const QString& caption, std::function<EditorOutcome()> action);
    // A column of the editor's Add Game, Change Game, Clear Game and Ok buttons.
    QVBoxLayout* addCommandButtons();
    // Text1, named for the player by `label`.
    QLineEdit* addNameBox(QLabel* label);
    // Combo1, named for the player by `label`.
    QComboBox* addSelector(QLabel* label);
    // Label1, the pattern the player draws on, filling `frame`.
    void addPatternGrid(QGroupBox* frame);

    // "Ok" before the store is saved: this window goes, the main window comes.
    void handBackToMainWindow();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(const EditorOutcome& outcome);
    void mirrorName(const QString& name);
    void mirrorPattern();
    void reloadSelectorList();
    void appendSelectorItem(const QString& name);
    void replaceSelectorItem(int position, const QString& name);
    void mirrorSelectorText();

    GameEditorBase& editor_;
    QWidget* mainWindow_;
    QLineEdit* nameBox_ = nullptr;
    QComboBox* selector_ = nullptr;
    std::optional<PatternGrid> pattern_;
};
