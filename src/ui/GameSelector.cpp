#include "ui/GameSelector.h"

#include "session/MainWindowState.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>

namespace {

QString TranslatedSelectOne() { return QCoreApplication::translate("GameSelector", "<Select One>"); }

}  // namespace

QString ShownSelectorText(const QString& modelText) {
    return modelText == kSelectOne ? TranslatedSelectOne() : modelText;
}

QString ModelSelectorText(const QString& shownText) {
    return shownText == TranslatedSelectOne() ? kSelectOne : shownText;
}

GameSelector::GameSelector(const QString& objectName, const QString& accessibleName,
                           QWidget* parent)
    : QComboBox(parent), names_(new QStringListModel(this)) {
    setObjectName(objectName);
    setModel(names_);
    setAccessibleName(accessibleName);
    // Editable through its own line edit: setEditable(true) would also build
    // the drop-down list (a list view with scroll bars) at once, before it is
    // ever opened; this way it is built on first opening, the same list.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    // Enter must not add the typed text to the list: item i is store record i.
    setInsertPolicy(QComboBox::NoInsert);
    // The text is exactly what the player typed; no completion from the list.
    delete completer();
    setCompleter(nullptr);
    // QComboBox takes a finished edit (Enter, or leaving the box) that equals
    // an item's name as a choice of that item. Here typing only changes the
    // text: a choice selects the game and clears every mark on the card.
    lineEdit()->disconnect(SIGNAL(editingFinished()), this);
    connect(this, &QComboBox::activated, this, &GameSelector::itemChosen);
    // Text set through the accessibility interface is no textEdited, so
    // follow every change of the text; mirror() blocks its own.
    connect(this, &QComboBox::editTextChanged, this,
            [this](const QString& text) { emit textTyped(ModelSelectorText(text)); });
}

void GameSelector::mirror(const QStringList& names, const QString& modelText, bool enabled) {
    const QSignalBlocker quiet(this);
    const QString text = ShownSelectorText(modelText);
    if (names != names_->stringList()) {
        // Refilling the list moves the current item, which would replace the text.
        names_->setStringList(names);
        setEditText(text);
    }
    if (currentText() != text) setEditText(text);
    if (isEnabled() != enabled) setEnabled(enabled);
}
