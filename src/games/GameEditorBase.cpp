/*
 * Keeps the editor state that both game kinds share: creation on first use, discard, the name, the
 * drawn pattern, the selector text and the chosen position. Subclasses supply the records through
 * loadRecords, resetKindState, recordCount, recordName and showGame, which the base calls at
 * creation, discard and choice. Each setter emits its signal only on a real change.
 */
#include "games/GameEditorBase.h"

#include "games/GameStore.h"
#include "games/PatternGrids.h"
#include <QCoreApplication>

GameEditorBase::GameEditorBase(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), pattern_(FilledGrid(colours::White)), selectorText_(selectOneText()) {}

void GameEditorBase::ensureCreated() {
    if (created_) return;
    // Reset before loading, so a window created again after discard starts all white.
    setPattern(FilledGrid(colours::White));
    loadRecords();
    created_ = true;
    emit recordsReloaded();
    emit createdChanged(true);
}

void GameEditorBase::discard() {
    if (!created_) return;
    created_ = false;
    setName(QString());
    setPattern(FilledGrid(colours::White));
    // With no chosen position, a later changeGame is ignored until an item is chosen again.
    setChosenPosition(std::nullopt);
    setSelectorText(selectOneText());
    resetKindState();
    emit recordsReloaded();
    emit createdChanged(false);
}

void GameEditorBase::setName(const QString& name) {
    if (name_ == name) return;
    name_ = name;
    emit nameChanged(name_);
}

void GameEditorBase::clickCell(CellIndex i) {
    ensureCreated();
    Grid<Colour> pattern = pattern_;
    // For example, white becomes red and red becomes white; a cell of any other colour keeps it.
    if (pattern[i] == colours::White) {
        pattern[i] = colours::Red;
    } else if (pattern[i] == colours::Red) {
        pattern[i] = colours::White;
    }
    // Forced after the toggle, so clicking the centre itself still leaves it red.
    pattern[kCentreCell] = colours::Red;
    setPattern(pattern);
}

void GameEditorBase::setSelectorText(const QString& text) {
    if (selectorText_ == text) return;
    selectorText_ = text;
    emit selectorTextChanged(selectorText_);
}

void GameEditorBase::chooseItem(int position) {
    ensureCreated();
    if (!hasRecord(position)) return;
    // Position and selector text are set before showGame, and gameChosen is emitted last, once the
    // record is shown.
    setChosenPosition(position);
    setSelectorText(recordName(position));
    showGame(position);
    emit gameChosen(position);
}

void GameEditorBase::setPattern(const Grid<Colour>& pattern) {
    if (pattern_ == pattern) return;
    pattern_ = pattern;
    emit patternChanged();
}

void GameEditorBase::setChosenPosition(std::optional<int> position) {
    if (chosenPosition_ == position) return;
    chosenPosition_ = position;
    emit chosenPositionChanged();
}

EditorOutcome GameEditorBase::saveOutcome(const QString& windowTitle, const textfile::WriteResult& written) {
    // A default EditorOutcome is Done with no message text, so a successful save shows no box.
    if (written.ok) return {};
    return {EditorOutcome::Result::SaveFailed, windowTitle, written.error};
}

std::optional<EditorOutcome> GameEditorBase::nameRefusal() const {
    const std::optional<QString> problem = GameNameProblem(name_);
    if (!problem) return std::nullopt;
    return EditorOutcome{EditorOutcome::Result::NameRefused,
                         QCoreApplication::translate("GameEditor", "Name of Game"), *problem};
}
