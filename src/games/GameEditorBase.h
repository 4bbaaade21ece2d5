#pragma once
// What the Bingo and JackPot game editors have in common: the window's life
// (created on first use, which loads the store; discarded by its close box),
// the name being edited, the pattern being drawn, the editor's own game
// selector and the position of the game last chosen in it.

#include "card/CellIndex.h"
#include "card/Colour.h"
#include "games/EditorOutcome.h"
#include "textio/TextFile.h"

#include <QObject>
#include <QString>

#include <optional>

class GameEditorBase : public QObject {
    Q_OBJECT
public:
    static QString selectOneText() { return QStringLiteral("<Select One>"); }

    QString folder() const { return folder_; }

    bool created() const { return created_; }
    // The window's creation on first use: the pattern all white (the centre
    // too) and the store loaded from its file. Does nothing once created.
    void ensureCreated();
    // The window closed with its close box: unsaved changes are lost, and the
    // next use creates it afresh from the store file.
    void discard();

    QString name() const { return name_; }  // Text1
    void setName(const QString& name);

    const Grid<Colour>& pattern() const { return pattern_; }  // Label1
    // The player's click: white and red swap, other colours stay; the free
    // centre ends red whichever cell was clicked.
    void clickCell(CellIndex i);

    // Text2: the position last chosen in the editor's selector, if any.
    std::optional<int> chosenPosition() const { return chosenPosition_; }

    // Combo1's text: "<Select One>" at first; the player may type into it.
    QString selectorText() const { return selectorText_; }
    void setSelectorText(const QString& text);
    // Item i chosen in the editor's selector: remembered as the position to
    // change, shown in the editor, and announced as the player's choice of
    // the game to play. A position with no record does nothing.
    void chooseItem(int position);

    // Loads record `position` into the editor. A position with no record
    // changes nothing.
    virtual void showGame(int position) = 0;

    virtual int recordCount() const = 0;
    virtual QString recordName(int position) const = 0;

    // The editor's four buttons. Add Game adds to the editor only; the store
    // file is written by the next Change Game or Ok.
    virtual EditorOutcome addGame() = 0;
    virtual EditorOutcome changeGame() = 0;
    virtual void clearGame() = 0;
    virtual EditorOutcome ok() = 0;

signals:
    void createdChanged(bool created);
    void nameChanged(const QString& name);
    void patternChanged();
    void chosenPositionChanged();
    void selectorTextChanged(const QString& text);
    // The records were replaced as a whole (loaded or discarded): the editor's
    // selector lists them afresh.
    void recordsReloaded();
    // For the selectors that list the names by position.
    void nameAppended(const QString& name);
    void nameReplaced(int position, const QString& name);
    // Item `position` was chosen in the editor's own selector.
    void gameChosen(int position);

protected:
    GameEditorBase(const QString& folder, QObject* parent);

    bool hasRecord(int position) const { return position >= 0 && position < recordCount(); }
    void setPattern(const Grid<Colour>& pattern);
    static EditorOutcome saveOutcome(const QString& windowTitle, const textfile::WriteResult& written);
    // The refusal of a name the store cannot keep, if the edited name is one.
    std::optional<EditorOutcome> nameRefusal() const;

    virtual void loadRecords() = 0;
    // Everything of the kind's own back to a window never created: records
    // emptied, grids reset.
    virtual void resetKindState() = 0;

private:
    void setChosenPosition(std::optional<int> position);

    QString folder_;
    bool created_ = false;
    QString name_;
    Grid<Colour> pattern_{};
    std::optional<int> chosenPosition_;
    QString selectorText_;
};
