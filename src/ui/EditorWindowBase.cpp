#include "ui/EditorWindowBase.h"

#include "games/GameEditorBase.h"
#include "ui/CellLabel.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

void place(QWidget* widget, const QRect& twips) {
    PlaceInTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

// Label1: cells of 255 twips, 240 apart, the first at (120, 360) in its frame.
constexpr PatternGridLayout kPatternLayout{120, 360, 240, 255};

bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

EditorWindowBase::EditorWindowBase(GameEditorBase& editor, QWidget* mainWindow, const QString& name,
                                   const QString& title, const QSize& clientTwips)
    : QWidget(mainWindow, Qt::Window), editor_(editor), mainWindow_(mainWindow) {
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(TwipsToPixels(clientTwips.width()), TwipsToPixels(clientTwips.height()));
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

QLabel* EditorWindowBase::addLabel(QWidget* parent, const QString& name, const QString& caption,
                                   const QRect& twips) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    place(label, twips);
    return label;
}

QGroupBox* EditorWindowBase::addFrame(const QString& name, const QString& caption, const QRect& twips) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    place(frame, twips);
    return frame;
}

QPushButton* EditorWindowBase::addButton(const QString& name, const QString& caption, const QRect& twips,
                                         std::function<EditorOutcome()> action) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    place(button, twips);
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] { report(action()); });
    return button;
}

void EditorWindowBase::addNameBox(QLabel* label, const QRect& twips) {
    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setAccessibleName(label->text());
    label->setBuddy(nameBox_);
    place(nameBox_, twips);
    connect(nameBox_, &QLineEdit::textEdited, &editor_, &GameEditorBase::setName);
    connect(&editor_, &GameEditorBase::nameChanged, this, &EditorWindowBase::mirrorName);
    mirrorName(editor_.name());
}

void EditorWindowBase::addSelector(QLabel* label, const QRect& twips) {
    selector_ = new QComboBox(this);
    selector_->setObjectName(QStringLiteral("Combo1"));
    selector_->setEditable(true);
    selector_->setInsertPolicy(QComboBox::NoInsert);
    // What the player types stays exactly as typed: no completion, and Enter
    // does not choose a game of that name (only choosing from the list does).
    selector_->setCompleter(nullptr);
    selector_->lineEdit()->installEventFilter(this);
    selector_->setAccessibleName(label->text());
    label->setBuddy(selector_);
    place(selector_, twips);
    connect(selector_, &QComboBox::activated, &editor_, &GameEditorBase::chooseItem);
    connect(selector_, &QComboBox::editTextChanged, &editor_, &GameEditorBase::setSelectorText);
    connect(&editor_, &GameEditorBase::recordsReloaded, this, &EditorWindowBase::reloadSelectorList);
    connect(&editor_, &GameEditorBase::nameAppended, this, &EditorWindowBase::appendSelectorItem);
    connect(&editor_, &GameEditorBase::nameReplaced, this, &EditorWindowBase::replaceSelectorItem);
    connect(&editor_, &GameEditorBase::selectorTextChanged, this, &EditorWindowBase::mirrorSelectorText);
    reloadSelectorList();
}

void EditorWindowBase::addPatternGrid(QWidget* frame) {
    pattern_.emplace(frame, QStringLiteral("Label1"), kPatternLayout);
    for (CellIndex i = 0; i < kCellCount; ++i) {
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
    editor_.ensureCreated();
    QWidget::showEvent(event);
}

// The close box throws the editor away with its unsaved changes; the next
// opening loads the store file again. The main window comes back as after
// "Ok", so the player is never left without a window.
void EditorWindowBase::closeEvent(QCloseEvent* event) {
    editor_.discard();
    if (mainWindow_) mainWindow_->show();
    event->accept();
}

bool EditorWindowBase::eventFilter(QObject* watched, QEvent* event) {
    if (selector_ && watched == selector_->lineEdit() && isEnterKey(event)) return true;
    return QWidget::eventFilter(watched, event);
}

void EditorWindowBase::report(const EditorOutcome& outcome) {
    if (!outcome.hasMessage()) return;
    const auto icon =
        outcome.result == EditorOutcome::Result::SaveFailed ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(icon, outcome.messageTitle, outcome.messageText, QMessageBox::Ok, this);
    box.exec();
}

void EditorWindowBase::mirrorName(const QString& name) {
    if (nameBox_->text() != name) nameBox_->setText(name);
}

void EditorWindowBase::mirrorPattern() { pattern_->showColours(editor_.pattern()); }

void EditorWindowBase::reloadSelectorList() {
    {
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
    if (selector_->currentText() == editor_.selectorText()) return;
    const QSignalBlocker blocker(selector_);
    selector_->setEditText(editor_.selectorText());
}
