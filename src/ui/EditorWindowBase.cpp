/*
 * Holds what the editor windows share: helpers create named controls and wire them to a
 * GameEditorBase both ways. Player input goes from a control to the editor, and the editor's
 * signals come back to the mirror methods. These touch only what differs and block the controls'
 * signals, so a mirrored value is not sent back. The add helpers must run before refreshFromModel
 * and the mirrors, which use nameBox_, pattern_ and selector_ unchecked.
 */
#include "ui/EditorWindowBase.h"

#include "games/GameEditorBase.h"
#include "ui/AccessibleRoles.h"
#include "ui/CellBoard.h"
#include "ui/CellLabel.h"
#include "ui/GameSelector.h"
#include "ui/Messages.h"
#include "ui/Mnemonics.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// True only for a key press of Return or of the keypad's Enter; releases and other keys give
// false.
bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

EditorWindowBase::EditorWindowBase(GameEditorBase& editor, QWidget* mainWindow, const QString& name,
                                   const QString& title)
    : QWidget(mainWindow, Qt::Window), editor_(editor), mainWindow_(mainWindow) {
    InstallAccessibleRoles();
    setObjectName(name);
    setWindowTitle(title);
    // Closing an editor never ends the program, even while the main window
    // is hidden behind the JackPot editor.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void EditorWindowBase::open() {
    editor_.ensureCreated();
    show();
    raise();
    activateWindow();
}

void EditorWindowBase::refreshFromModel() {
    mirrorName(editor_.name());
    mirrorPattern();
    reloadSelectorList();
}

QLabel* EditorWindowBase::addLabel(const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    return label;
}

QGroupBox* EditorWindowBase::addFrame(const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    return frame;
}

QPushButton* EditorWindowBase::addButton(const QString& name, const QString& caption,
                                         std::function<EditorOutcome()> action) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // The action is moved into the lambda, which runs it on each click and hands its outcome to
    // report(), so a message shows only when the outcome carries one.
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] { report(action()); });
    return button;
}

QVBoxLayout* EditorWindowBase::addCommandButtons() {
    auto* column = new QVBoxLayout;
    column->addWidget(addButton(QStringLiteral("Command1"), tr("&Add Game"), [this] { return editor_.addGame(); }));
    column->addWidget(
        addButton(QStringLiteral("Command4"), tr("C&hange Game"), [this] { return editor_.changeGame(); }));
    // Clear Game has no outcome of its own; an empty EditorOutcome shows no message.
    column->addWidget(addButton(QStringLiteral("Command3"), tr("&Clear Game"), [this] {
        editor_.clearGame();
        return EditorOutcome{};
    }));
    column->addWidget(addButton(QStringLiteral("Command2"), tr("&Ok"), [this] {
        // The hand-back comes before editor_.ok(); its outcome is still reported by this window.
        handBackToMainWindow();
        return editor_.ok();
    }));
    return column;
}

QLineEdit* EditorWindowBase::addNameBox(QLabel* label) {
    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setAccessibleName(WithoutMnemonic(label->text()));
    label->setBuddy(nameBox_);
    // textEdited fires only for the player's typing, not for setText in mirrorName, so mirroring a
    // name never sends it back to the editor.
    connect(nameBox_, &QLineEdit::textEdited, &editor_, &GameEditorBase::setName);
    connect(&editor_, &GameEditorBase::nameChanged, this, &EditorWindowBase::mirrorName);
    mirrorName(editor_.name());
    return nameBox_;
}

QComboBox* EditorWindowBase::addSelector(QLabel* label) {
    selector_ = new QComboBox(this);
    selector_->setObjectName(QStringLiteral("Combo1"));
    // NoInsert keeps typed text out of the list, so the items stay exactly the editor's record
    // names.
    selector_->setEditable(true);
    selector_->setInsertPolicy(QComboBox::NoInsert);
    // What the player types stays exactly as typed: no completion, and Enter
    // does not choose a game of that name (only choosing from the list does).
    selector_->setCompleter(nullptr);
    // The filter (eventFilter below) swallows Return and Enter in the edit field.
    selector_->lineEdit()->installEventFilter(this);
    selector_->setAccessibleName(WithoutMnemonic(label->text()));
    label->setBuddy(selector_);
    connect(selector_, &QComboBox::activated, &editor_, &GameEditorBase::chooseItem);
    connect(selector_, &QComboBox::editTextChanged, &editor_,
            [this](const QString& text) { editor_.setSelectorText(ModelSelectorText(text)); });
    connect(&editor_, &GameEditorBase::recordsReloaded, this, &EditorWindowBase::reloadSelectorList);
    connect(&editor_, &GameEditorBase::nameAppended, this, &EditorWindowBase::appendSelectorItem);
    connect(&editor_, &GameEditorBase::nameReplaced, this, &EditorWindowBase::replaceSelectorItem);
    connect(&editor_, &GameEditorBase::selectorTextChanged, this, &EditorWindowBase::mirrorSelectorText);
    reloadSelectorList();
    return selector_;
}

void EditorWindowBase::addPatternGrid(QGroupBox* frame) {
    pattern_.emplace(frame, QStringLiteral("Label1"), 0);
    (new QVBoxLayout(frame))->addWidget(pattern_->board());
    for (CellIndex i = 0; i < kCellCount; ++i) {
        // i is captured by value, so each cell reports its own index; editor_ as context drops the
        // connection along with the editor.
        connect(pattern_->cell(i), &CellLabel::clicked, &editor_, [this, i] { editor_.clickCell(i); });
    }
    connect(&editor_, &GameEditorBase::patternChanged, this, &EditorWindowBase::mirrorPattern);
    mirrorPattern();
}

void EditorWindowBase::handBackToMainWindow() {
    hide();
    if (mainWindow_) mainWindow_->show();
}

void EditorWindowBase::showEvent(QShowEvent* event) {
    // Showing by any path, not only open(), first makes sure the editor exists.
    editor_.ensureCreated();
    QWidget::showEvent(event);
}

// The close box throws the editor away with its unsaved changes; the next
// opening loads the store file again. The main window comes back as after
// "Ok", so the player is never left without a window.
void EditorWindowBase::closeEvent(QCloseEvent* event) {
    // The close is accepted unconditionally; this window asks no question before the changes are
    // dropped.
    editor_.discard();
    if (mainWindow_) mainWindow_->show();
    event->accept();
}

bool EditorWindowBase::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the key, so the combo box never acts on Enter; all other events go
    // on to the default handling.
    if (selector_ && watched == selector_->lineEdit() && isEnterKey(event)) return true;
    return QWidget::eventFilter(watched, event);
}

void EditorWindowBase::report(const EditorOutcome& outcome) {
    if (!outcome.hasMessage()) return;
    const auto icon = outcome.result == EditorOutcome::Result::SaveFailed ? QMessageBox::Warning
                                                                           : QMessageBox::Information;
    ShowMessage(this, icon, outcome.messageText);
}

void EditorWindowBase::mirrorName(const QString& name) {
    // Compared first so that an unchanged name does not reset the box's text and cursor.
    if (nameBox_->text() != name) nameBox_->setText(name);
}

void EditorWindowBase::mirrorPattern() { pattern_->showColours(editor_.pattern()); }

void EditorWindowBase::reloadSelectorList() {
    {
        // Blocked while clearing and refilling, so the text the combo box changes by itself never
        // reaches the editor; mirrorSelectorText restores it.
        const QSignalBlocker blocker(selector_);
        selector_->clear();
        for (int i = 0; i < editor_.recordCount(); ++i) selector_->addItem(editor_.recordName(i));
    }
    mirrorSelectorText();
}

void EditorWindowBase::appendSelectorItem(const QString& name) {
    {
        const QSignalBlocker blocker(selector_);
        selector_->addItem(name);
    }
    mirrorSelectorText();
}

void EditorWindowBase::replaceSelectorItem(int position, const QString& name) {
    {
        const QSignalBlocker blocker(selector_);
        selector_->setItemText(position, name);
    }
    mirrorSelectorText();
}

// Filling or changing the list may put an item's name into the edit field;
// the field always shows the model's text.
void EditorWindowBase::mirrorSelectorText() {
    // The model's fixed "nothing chosen" value is shown in the player's language; an equal text is
    // left alone.
    const QString shown = ShownSelectorText(editor_.selectorText());
    if (selector_->currentText() == shown) return;
    const QSignalBlocker blocker(selector_);
    selector_->setEditText(shown);
}
