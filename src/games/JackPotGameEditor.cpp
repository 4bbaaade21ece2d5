/*
 * Edits the JackPot store held in records_ and basis_. loadRecords reads both from the store, and
 * the actions change the list. save writes them back together so records kept as read return to
 * their places.
 */
#include "games/JackPotGameEditor.h"

#include "games/GameStore.h"
#include "games/PatternGrids.h"
#include <QCoreApplication>

namespace {

QString windowTitle() { return QStringLiteral("JackPot Game"); }

}  // namespace

JackPotGameEditor::JackPotGameEditor(const QString& folder, QObject* parent)
    : GameEditorBase(folder, parent) {}

EditorOutcome JackPotGameEditor::addGame() {
    ensureCreated();
    if (name().isEmpty()) {
        return {EditorOutcome::Result::NameMissing, QCoreApplication::translate("GameEditor", "Name of Game"),
                QCoreApplication::translate("GameEditor", "Please put the name to add JackpotGame!")};
    }
    if (auto refusal = nameRefusal()) return *refusal;
    // Adding only appends to the list, and nothing is written here; a later changeGame or ok saves
    // it.
    records_.append({name(), pattern()});
    emit nameAppended(name());
    setPattern(ClearedGrid());
    return {};
}

EditorOutcome JackPotGameEditor::changeGame() {
    ensureCreated();
    const std::optional<int> position = chosenPosition();
    // With no chosen game, or a position beyond the list, the change is ignored and nothing is
    // saved.
    if (!position || !hasRecord(*position)) return {EditorOutcome::Result::Ignored, {}, {}};
    if (auto refusal = nameRefusal()) return *refusal;
    records_[*position] = {name(), pattern()};
    emit nameReplaced(*position, name());
    // The fields are cleared before saving, so they are empty whatever the save reports.
    clearGame();
    return save();
}

void JackPotGameEditor::clearGame() {
    ensureCreated();
    setName(QString());
    setPattern(ClearedGrid());
}

EditorOutcome JackPotGameEditor::ok() {
    ensureCreated();
    return save();
}

void JackPotGameEditor::showGame(int position) {
    ensureCreated();
    if (!hasRecord(position)) return;
    const JackPotGameRecord record = records_[position];
    setPattern(record.pattern);
    setName(record.name);
}

void JackPotGameEditor::loadRecords() {
    JackPotStoreContent content = ReadJackPotStore(folder());
    records_ = std::move(content.records);
    basis_ = std::move(content.basis);
}

void JackPotGameEditor::resetKindState() {
    records_.clear();
    basis_ = {};
}

// The basis goes with every save, so kept records are written back and a store whose problem
// blocks saving is not replaced.
EditorOutcome JackPotGameEditor::save() { return saveOutcome(windowTitle(), SaveJackPotStore(folder(), records_, basis_)); }
